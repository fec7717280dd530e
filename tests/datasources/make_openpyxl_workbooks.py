#!/usr/bin/env python3
"""Writes workbooks with openpyxl, an independent writer, into the folder given:

  mixed.xlsx           strings, numbers, booleans, dates and times in the built-in formats
                       14, 18, 20 and 22 and in custom formats, and texts that look like numbers
  mac_1904.xlsx        dates, date-times and times in the same formats, saved with the 1904
                       date system as old Mac workbooks are
  two_sheets.xlsx      two sheets of different widths
  twelve_sheets.xlsx   twelve sheets, each naming itself
  big.xlsx             one sheet of 10,002 rows (a heading and 10,001 values)

The big sheet is made when the tests run, never kept in the source tree."""
import datetime
import os
import sys

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904


def mixed(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Mixed"
    ws.append(["Name", "Count", "Price", "Flag", "Day", "Clock 18", "Clock 20", "Stamp", "Custom", "Custom time", "Code"])
    rows = [
        ["Alpha", 1, 2.5, True, datetime.date(2023, 3, 15), datetime.time(12, 0), datetime.time(18, 0),
         datetime.datetime(2023, 3, 15, 12, 0), datetime.datetime(2024, 2, 29, 6, 45), datetime.time(6, 5, 7), "007"],
        ["Ünïcödé 😀", -42, 0.125, False, datetime.date(1999, 12, 31), datetime.time(6, 30), datetime.time(0, 15),
         datetime.datetime(2000, 1, 1, 0, 0), datetime.datetime(1970, 1, 1, 23, 59), datetime.time(23, 59, 59),
         "12345678901234567890"],
        [" spaced ", 1234567890, 3.14159, True, datetime.date(1900, 3, 1), datetime.time(0, 0, 1), datetime.time(23, 0),
         datetime.datetime(2038, 1, 19, 3, 14, 7), datetime.datetime(2023, 12, 31, 0, 0), datetime.time(0, 0, 0, 0),
         "1.50"],
    ]
    formats = {5: "mm-dd-yy", 6: "h:mm AM/PM", 7: "h:mm", 8: "m/d/yy h:mm", 9: "dd/mm/yyyy hh:mm", 10: "hh:mm:ss"}
    for values in rows:
        ws.append(values)
        r = ws.max_row
        for column, code in formats.items():
            ws.cell(row=r, column=column).number_format = code
    ws.append(["", None, "after a gap"])
    wb.save(path)


def mac_1904(path):
    wb = openpyxl.Workbook()
    wb.epoch = CALENDAR_MAC_1904
    ws = wb.active
    ws.title = "Mac"
    ws.append(["Day", "Clock 18", "Clock 20", "Stamp", "Custom", "First day"])
    rows = [
        [datetime.date(2023, 3, 15), datetime.time(12, 0), datetime.time(18, 0), datetime.datetime(2023, 3, 15, 12, 0),
         datetime.datetime(2024, 2, 29, 6, 45), datetime.datetime(1904, 1, 1, 6, 30)],
        [datetime.date(1904, 1, 2), datetime.time(6, 30), datetime.time(0, 15), datetime.datetime(2000, 1, 1, 0, 0),
         datetime.datetime(9999, 12, 31, 23, 59), datetime.datetime(1904, 1, 1, 0, 0)],
    ]
    formats = {1: "mm-dd-yy", 2: "h:mm AM/PM", 3: "h:mm", 4: "m/d/yy h:mm", 5: "dd/mm/yyyy hh:mm", 6: "m/d/yy h:mm"}
    for values in rows:
        ws.append(values)
        for column, code in formats.items():
            ws.cell(row=ws.max_row, column=column).number_format = code
    wb.save(path)


def two_sheets(path):
    wb = openpyxl.Workbook()
    first = wb.active
    first.title = "First"
    first.append(["A", "B"])
    first.append([1, 2])
    second = wb.create_sheet("Second & more")
    second.append(["X", None, "Z", "W"])
    second.append(["x1", "y1", "z1", "w1"])
    second.append([None, "only B"])
    wb.save(path)


def twelve_sheets(path):
    wb = openpyxl.Workbook()
    wb.active.title = "S1"
    wb.active.append(["sheet 1"])
    for n in range(2, 13):
        ws = wb.create_sheet("S%d" % n)
        ws.append(["sheet %d" % n, n])
    wb.save(path)


def big(path):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Big")
    ws.append(["Number", "Text"])
    for i in range(1, 10002):
        ws.append([i, "value %d" % i])
    wb.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    mixed(os.path.join(out, "mixed.xlsx"))
    mac_1904(os.path.join(out, "mac_1904.xlsx"))
    two_sheets(os.path.join(out, "two_sheets.xlsx"))
    twelve_sheets(os.path.join(out, "twelve_sheets.xlsx"))
    big(os.path.join(out, "big.xlsx"))


if __name__ == "__main__":
    main()
