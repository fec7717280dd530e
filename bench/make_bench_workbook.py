#!/usr/bin/env python3
"""Writes the benchmark workbook with openpyxl: one sheet of 100,000 rows and 5 columns of mixed
strings and numbers (a heading row first). Made when the benchmark runs, never kept.

    make_bench_workbook.py OUTPUT.xlsx"""
import sys

import openpyxl


def main():
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Bench")
    ws.append(["Code", "Name", "Quantity", "Price", "Note"])
    for i in range(1, 100000):
        ws.append(["%012d" % (400000000000 + i), "Item number %d" % i, i % 1000, round(i * 0.37, 2),
                   "lot %s" % chr(65 + i % 26)])
    wb.save(sys.argv[1])


if __name__ == "__main__":
    main()
