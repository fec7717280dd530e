#!/usr/bin/env python3
"""Writes the workbooks of the spreadsheet import window's tests with openpyxl, an independent
writer, into the folder given:

  exact.xlsx         one sheet of exactly 10,001 rows (a heading and 10,000 values)
  gaps.xlsx          a heading with empty cells in columns 2 and 5, and an empty data cell
  heading_only.xlsx  a sheet holding its heading row alone
  wide.xlsx          (only with --wide R C) R rows of C columns, for the reader's benchmark

Made when the tests run, never kept in the source tree."""
import os
import sys

import openpyxl


def exact(path):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Exact")
    ws.append(["Number"])
    for i in range(1, 10001):
        ws.append([i])
    wb.save(path)


def gaps(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Gaps"
    ws.append(["Name", None, "City", "Zip", None])
    ws.append(["Ann", "b1", "Oslo", "0150", "e1"])
    ws.append(["Bob", None, "Rome", "00100", "e2"])
    wb.save(path)


def heading_only(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.append(["Name", "City"])
    wb.save(path)


def wide(path, rows, columns):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Wide")
    ws.append(["Column %d" % c for c in range(1, columns + 1)])
    for r in range(1, rows + 1):
        ws.append([r if c % 2 else "text %d-%d" % (r, c) for c in range(1, columns + 1)])
    wb.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    if len(sys.argv) > 2 and sys.argv[2] == "--wide":
        wide(os.path.join(out, "wide.xlsx"), int(sys.argv[3]), int(sys.argv[4]))
        return
    exact(os.path.join(out, "exact.xlsx"))
    gaps(os.path.join(out, "gaps.xlsx"))
    heading_only(os.path.join(out, "heading_only.xlsx"))


if __name__ == "__main__":
    main()
