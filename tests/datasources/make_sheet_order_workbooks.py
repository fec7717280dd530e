#!/usr/bin/env python3
"""Writes workbooks whose sheets are not kept in parts numbered by their tab order, into the
folder given, and checks each with openpyxl, an independent reader, before the tests use them:

  moved.xlsx   tab "First" in sheet2.xml, tab "Second" in sheet1.xml (a sheet moved in a
               spreadsheet program)
  gap.xlsx     parts sheet1 and sheet3 only: tab "First" in sheet3.xml, tab "Second" in sheet1.xml
  data.xlsx    one sheet "Data" in the part xl/worksheets/data.xml
  bomb.xlsx    tab "First" readable, tab "Bomb" in a part whose header claims 300 MiB (more than
               a reader takes of one part)
  bad_crc.xlsx tab "First" readable, tab "Broken" in a part whose stored checksum is wrong
  damaged_workbook.xlsx
               moved.xlsx with its workbook part cut short (no closing tag), so it names no
               sheet that can be trusted: part sheet1.xml holds "Second", sheet2.xml "First"
  unnamed.xlsx a workbook part that names no sheet, over the parts sheet2.xml ("Two") and
               sheet5.xml ("Five")

Each readable sheet has the heading "<tab> heading" and one row "<tab> value"."""
import os
import re
import struct
import sys
import zipfile
import zlib

import openpyxl

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
SHEET_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"


def sheet_xml(tab):
    return ('<worksheet xmlns="%s"><sheetData>'
            '<row r="1"><c r="A1" t="inlineStr"><is><t>%s heading</t></is></c></row>'
            '<row r="2"><c r="A2" t="inlineStr"><is><t>%s value</t></is></c></row>'
            '</sheetData></worksheet>' % (MAIN, tab, tab)).encode()


def package(path, sheets, edit_workbook=lambda text: text):
    """sheets: (tab, part name under xl/worksheets/, bytes) in tab order; edit_workbook spoils
    the workbook part's text."""
    types = ['<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>',
             '<Default Extension="xml" ContentType="application/xml"/>',
             '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'spreadsheetml.sheet.main+xml"/>']
    tabs, rels = [], []
    for i, (tab, part, _) in enumerate(sheets, start=1):
        types.append('<Override PartName="/xl/worksheets/%s" ContentType="%s"/>' % (part, SHEET_TYPE))
        tabs.append('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (tab, i, i))
        rels.append('<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/%s"/>' % (i, REL, part))
    files = [
        ("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.'
         'org/package/2006/content-types">%s</Types>' % "".join(types)),
        ("_rels/.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" Type="%s/officeDocument" '
         'Target="xl/workbook.xml"/></Relationships>' % (PKG, REL)),
        ("xl/workbook.xml", edit_workbook('<workbook xmlns="%s" xmlns:r="%s"><sheets>%s</sheets></workbook>'
                                          % (MAIN, REL, "".join(tabs)))),
        ("xl/_rels/workbook.xml.rels", '<Relationships xmlns="%s">%s</Relationships>' % (PKG, "".join(rels))),
    ]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in files:
            z.writestr(name, text.encode())
        for _, part, data in sheets:
            z.writestr("xl/worksheets/" + part, data)


def patch_entry(path, name, mangle):
    """Rewrites the sizes or checksum of entry `name` in both its headers: mangle(crc, size)
    answers the new (crc, size)."""
    data = bytearray(open(path, "rb").read())
    raw = name.encode()
    pos = 0
    while True:
        pos = data.find(b"PK\x03\x04", pos)
        if data[pos + 30:pos + 30 + len(raw)] == raw:
            break
        pos += 4
    crc, _, size = struct.unpack_from("<III", data, pos + 14)
    new_crc, new_size = mangle(crc, size)
    struct.pack_into("<I", data, pos + 14, new_crc)
    struct.pack_into("<I", data, pos + 22, new_size)
    central = data.find(b"PK\x01\x02")
    while central >= 0:
        length = struct.unpack_from("<H", data, central + 28)[0]
        if data[central + 46:central + 46 + length] == raw:
            struct.pack_into("<I", data, central + 16, new_crc)
            struct.pack_into("<I", data, central + 24, new_size)
        central = data.find(b"PK\x01\x02", central + 4)
    open(path, "wb").write(bytes(data))


def check(path, expected):
    """expected: tab -> first cell, for the sheets openpyxl is asked to read."""
    wb = openpyxl.load_workbook(path, read_only=True)
    for tab, first in expected.items():
        got = next(wb[tab].iter_rows(values_only=True))[0]
        assert got == first, (path, tab, got)


def main(out):
    os.makedirs(out, exist_ok=True)
    p = lambda name: os.path.join(out, name)
    package(p("moved.xlsx"), [("First", "sheet2.xml", sheet_xml("First")), ("Second", "sheet1.xml", sheet_xml("Second"))])
    package(p("gap.xlsx"), [("First", "sheet3.xml", sheet_xml("First")), ("Second", "sheet1.xml", sheet_xml("Second"))])
    package(p("data.xlsx"), [("Data", "data.xml", sheet_xml("Data"))])
    for name in ("moved.xlsx", "gap.xlsx"):
        check(p(name), {"First": "First heading", "Second": "Second heading"})
    check(p("data.xlsx"), {"Data": "Data heading"})
    # The refused parts are checked before they are spoilt: openpyxl reads every part on loading.
    package(p("bomb.xlsx"), [("First", "sheet1.xml", sheet_xml("First")), ("Bomb", "sheet2.xml", sheet_xml("Bomb"))])
    check(p("bomb.xlsx"), {"First": "First heading", "Bomb": "Bomb heading"})
    patch_entry(p("bomb.xlsx"), "xl/worksheets/sheet2.xml", lambda crc, size: (crc, 300 << 20))
    package(p("bad_crc.xlsx"), [("First", "sheet1.xml", sheet_xml("First")), ("Broken", "sheet2.xml", sheet_xml("Broken"))])
    check(p("bad_crc.xlsx"), {"First": "First heading", "Broken": "Broken heading"})
    patch_entry(p("bad_crc.xlsx"), "xl/worksheets/sheet2.xml", lambda crc, size: (crc ^ 0xFFFFFFFF, size))
    # Spoilt as they are written, having been checked whole first.
    moved = [("First", "sheet2.xml", sheet_xml("First")), ("Second", "sheet1.xml", sheet_xml("Second"))]
    package(p("damaged_workbook.xlsx"), moved, lambda text: text.replace("</workbook>", ""))
    unnamed = [("Two", "sheet2.xml", sheet_xml("Two")), ("Five", "sheet5.xml", sheet_xml("Five"))]
    package(p("unnamed.xlsx"), unnamed)
    check(p("unnamed.xlsx"), {"Two": "Two heading", "Five": "Five heading"})
    package(p("unnamed.xlsx"), unnamed, lambda text: re.sub("<sheets>.*</sheets>", "<sheets/>", text))

if __name__ == "__main__":
    main(sys.argv[1])
