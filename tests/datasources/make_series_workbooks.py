#!/usr/bin/env python3
"""Writes the workbooks of the spreadsheet-to-series tests with openpyxl, an independent writer,
into the folder given:

  pairs.xlsx    headings Codes, Mid, Codes; rows (a1, "", c1) and (a2, "b x" with a line break, c2)
  twenty.xlsx   a heading N and 20,000 numbered rows
  wrapped.xlsx  headings wrapped in their cells ("Unit" line break "price", "Qty" tab "box",
                "Code" CR LF) over one row (9.5, 12, A1)
  wide.xlsx     (only with --wide R C) R rows of C columns, for the benchmark

Made when the tests run, never kept in the source tree."""
import os
import sys

import openpyxl


def pairs(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.append(["Codes", "Mid", "Codes"])
    ws.append(["a1", None, "c1"])
    ws.append(["a2", "b\nx", "c2"])
    wb.save(path)


def wrapped(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.append(["Unit\nprice", "Qty\tbox", "Code\r\n"])
    ws.append(["9.5", "12", "A1"])
    wb.save(path)


def twenty(path):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Twenty")
    ws.append(["N"])
    for i in range(1, 20001):
        ws.append(["n%d" % i])
    wb.save(path)


def wide(path, rows, columns):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Wide")
    ws.append(["Column %d" % c for c in range(1, columns + 1)])
    for r in range(1, rows + 1):
        ws.append(["r%dc%d" % (r, c) for c in range(1, columns + 1)])
    wb.save(path)


if __name__ == "__main__":
    out = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--wide":
        wide(os.path.join(out, "wide.xlsx"), int(sys.argv[3]), int(sys.argv[4]))
    else:
        pairs(os.path.join(out, "pairs.xlsx"))
        twenty(os.path.join(out, "twenty.xlsx"))
        wrapped(os.path.join(out, "wrapped.xlsx"))
