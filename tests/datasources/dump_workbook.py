#!/usr/bin/env python3
"""Reads workbooks with openpyxl (cached values of formulas, not the formulas) and prints, as JSON, what each sheet holds in the texts the
program shows: {file: {"sheets": [names], "rows": [[[text, kind], ...] per row] per sheet}}.

Kinds: "s" text, "n" number, "b" boolean, "d" date or time. Texts: numbers as Python writes
them, booleans "true"/"false", dates "dd-MM-yyyy", with " hh:mm:ss a" when they have a time
and the time alone when their day is the 1900 system's first serial day (which is no real date;
the 1904 system's first day is 1 January 1904, shown as a date); the built-in format 18 shows the
time as its code h:mm AM/PM does; the custom formats the fixtures use are spelled out below.

    dump_workbook.py FILE...
"""
import datetime
import json
import sys
import warnings

import openpyxl
from openpyxl.styles.numbers import BUILTIN_FORMATS

# The custom formats of the fixtures, as strftime formats.
CUSTOM = {
    "dd/mm/yyyy hh:mm": "%d/%m/%Y %H:%M",
    "hh:mm:ss": "%H:%M:%S",
}
BUILTIN_IDS = {code: number for number, code in BUILTIN_FORMATS.items()}


def number_text(value):
    if isinstance(value, float) and value.is_integer() and abs(value) < 1e15:
        return str(int(value))
    return str(value)


def as_datetime(value, epoch):
    if isinstance(value, datetime.datetime):
        return value
    if isinstance(value, datetime.date):
        return datetime.datetime(value.year, value.month, value.day)
    if isinstance(value, datetime.time):
        return datetime.datetime.combine(epoch.date(), value)
    return epoch + value  # a timedelta


def date_text(value, code, epoch):
    """epoch: the first serial day of the workbook's date system."""
    moment = as_datetime(value, epoch)
    if code in CUSTOM:
        return moment.strftime(CUSTOM[code])
    if BUILTIN_IDS.get(code) == 18:
        hour = moment.hour % 12 or 12
        return "%d:%02d %s" % (hour, moment.minute, "AM" if moment.hour < 12 else "PM")
    if moment.date() == epoch.date() and epoch.year < 1904:
        return moment.strftime("%I:%M:%S %p")
    if moment.time() != datetime.time(0, 0):
        return moment.strftime("%d-%m-%Y %I:%M:%S %p")
    return moment.strftime("%d-%m-%Y")


def cell_text(cell, epoch):
    value = cell.value
    if value is None:
        return ["", "s"]
    if isinstance(value, bool):
        return ["true" if value else "false", "b"]
    if isinstance(value, (int, float)):
        return [number_text(value), "n"]
    if isinstance(value, (datetime.datetime, datetime.date, datetime.time, datetime.timedelta)):
        return [date_text(value, cell.number_format, epoch), "d"]
    return [str(value), "s"]


def main():
    # openpyxl warns about extensions it drops; only the JSON goes to the output.
    warnings.simplefilter("ignore")
    out = {}
    for path in sys.argv[1:]:
        wb = openpyxl.load_workbook(path, data_only=True)
        sheets = []
        for ws in wb.worksheets:
            rows = [[cell_text(c, wb.epoch) for c in row] for row in ws.iter_rows()]
            sheets.append(rows)
        out[path] = {"sheets": wb.sheetnames, "rows": sheets}
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
