#!/usr/bin/env python3
"""Writes a benchmark workbook with openpyxl: one sheet of ROWS rows (a heading row first) and
COLUMNS columns of mixed strings and numbers, 100,000 by 5 unless given. Made when the benchmark
runs, never kept.

    make_bench_workbook.py OUTPUT.xlsx [ROWS COLUMNS]"""
import sys

import openpyxl


def cell(i, column):
    kind = column % 5
    if kind == 0:
        return "%012d" % (400000000000 + i)
    if kind == 1:
        return "Item number %d" % i
    if kind == 2:
        return i % 1000
    if kind == 3:
        return round(i * 0.37, 2)
    return "lot %s" % chr(65 + i % 26)


def main():
    rows = int(sys.argv[2]) if len(sys.argv) > 3 else 100000
    columns = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Bench")
    ws.append(["Column %d" % (c + 1) for c in range(columns)])
    for i in range(1, rows):
        ws.append([cell(i, c) for c in range(columns)])
    wb.save(sys.argv[1])


if __name__ == "__main__":
    main()
