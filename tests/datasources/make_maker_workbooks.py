#!/usr/bin/env python3
"""Writes workbooks as makers other than the big spreadsheet suites write them, into the folder
given: parts under other names, the Strict form, formulas without results, and the sheets the
each-column import meets. The package-level ones are built part by part here; the others by
openpyxl and xlsxwriter, the libraries that write them so. Those openpyxl can read are checked
with it before the tests use them.

  shared_caps.xlsx    shared strings in xl/SharedStrings.xml (as business exports name it):
                      sheet "Data", column "Code": X-1, X-2
  styles_caps.xlsx    styles in xl/Styles.xml: "Price" 1.5 under 0.00, "Day" 45356 under id 14
  workbook2.xlsx      the workbook part is xl/workbook2.xml: sheet "Names", column "Name": Ann
  case.xlsx           the relationships spell the sheet "/XL/Worksheets/Sheet1.XML", the
                      package "xl/worksheets/sheet1.xml": column "Kind": lower
  strict.xlsx         the Strict form: a chart sheet "Chart" first, then "Beta" in sheet2.xml and
                      "Alpha" in sheet1.xml; each sheet's column is its name, its value
                      "<name> value"
  no_shared.xlsx      its relationships name xl/sharedStrings.xml, which the package lacks
  formulas.xlsx       openpyxl: sheet "Sums", Item/Price/Double, Double =B2*2 and =B3*2 with no
                      result held
  recalc.xlsx         xlsxwriter: sheet "Totals" Item/Total, Total =1+1 (held as 0, the workbook
                      asking to be recalculated on load); sheet "Plain" Item: a, no formula
  heading_only.xlsx   openpyxl: sheet "Empty" with the heading row Code, Name alone
  headingless.xlsx    openpyxl: headings Code, Name and none over column C; rows (a1, n1, c1),
                      (a2, n2, c2)
  long_heading.xlsx   openpyxl: a 300-letter heading "LLL…" over v1, v2, beside "Short" over s1, s2

Made when the tests run, never kept in the source tree."""
import os
import posixpath
import sys
import zipfile

import openpyxl
import xlsxwriter

TRANSITIONAL = {
    "main": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "rel": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
}
STRICT = {
    "main": "http://purl.oclc.org/ooxml/spreadsheetml/main",
    "rel": "http://purl.oclc.org/ooxml/officeDocument/relationships",
}
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
TYPES = "http://schemas.openxmlformats.org/package/2006/content-types"
ML = "application/vnd.openxmlformats-officedocument.spreadsheetml."


def inline(ref, text):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, text)


def worksheet(ns, rows):
    return '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (
        ns["main"], "".join('<row r="%d">%s</row>' % (i, cells) for i, cells in enumerate(rows, start=1)))


def package(path, sheets, ns=TRANSITIONAL, workbook="xl/workbook.xml", lists=(), missing=()):
    """sheets: (tab, part, kind, xml) in tab order, kind "worksheet" or "chartsheet", part as the
    relationship spells it; lists: (kind, part, xml) of the shared strings and styles; missing:
    parts named by relationships but left out of the package."""
    folder = posixpath.dirname(workbook)
    overrides = ['<Override PartName="/%s" ContentType="%ssheet.main+xml"/>' % (workbook, ML)]
    tabs, rels, parts = [], [], []
    for i, (tab, part, kind, xml) in enumerate(sheets, start=1):
        tabs.append('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (tab, i, i))
        rels.append('<Relationship Id="rId%d" Type="%s/%s" Target="%s"/>' % (i, ns["rel"], kind, part))
        name = part.lstrip("/") if part.startswith("/") else posixpath.join(folder, part)
        parts.append((name.lower() if part.startswith("/XL") else name, xml))
        overrides.append('<Override PartName="/%s" ContentType="%s%s+xml"/>' % (name, ML, kind))
    for j, (kind, part, xml) in enumerate(lists, start=len(sheets) + 1):
        rels.append('<Relationship Id="rId%d" Type="%s/%s" Target="%s"/>' % (j, ns["rel"], kind, part))
        name = posixpath.join(folder, part)
        if part not in missing:
            parts.append((name, xml))
        overrides.append('<Override PartName="/%s" ContentType="%s%s+xml"/>' % (name, ML, kind))
    base = posixpath.basename(workbook)
    files = [
        ("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="%s">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Default Extension="xml" ContentType="application/xml"/>%s</Types>' % (TYPES, "".join(overrides))),
        ("_rels/.rels", '<Relationships xmlns="%s"><Relationship Id="rId1" Type="%s/officeDocument" Target="%s"/>'
         '</Relationships>' % (PKG, ns["rel"], workbook)),
        (workbook, '<workbook xmlns="%s" xmlns:r="%s"><sheets>%s</sheets></workbook>'
         % (ns["main"], ns["rel"], "".join(tabs))),
        (posixpath.join(folder, "_rels", base + ".rels"), '<Relationships xmlns="%s">%s</Relationships>'
         % (PKG, "".join(rels))),
    ] + parts
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in files:
            z.writestr(name, text.encode())


def shared_strings(ns, texts):
    return '<sst xmlns="%s">%s</sst>' % (ns["main"], "".join("<si><t>%s</t></si>" % t for t in texts))


def check(path, expected):
    """expected: tab -> rows of values, as openpyxl reads them."""
    wb = openpyxl.load_workbook(path)
    for tab, rows in expected.items():
        got = [list(r) for r in wb[tab].iter_rows(values_only=True)]
        assert got == rows, (path, tab, got)


def made_by_packaging(p):
    t = TRANSITIONAL
    package(p("shared_caps.xlsx"),
            [("Data", "worksheets/sheet1.xml", "worksheet",
              worksheet(t, ['<c r="A1" t="s"><v>0</v></c>', '<c r="A2" t="s"><v>1</v></c>',
                            '<c r="A3" t="s"><v>2</v></c>']))],
            lists=[("sharedStrings", "SharedStrings.xml", shared_strings(t, ["Code", "X-1", "X-2"]))])
    check(p("shared_caps.xlsx"), {"Data": [["Code"], ["X-1"], ["X-2"]]})

    styles = ('<styleSheet xmlns="%s"><cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="2" applyNumberFormat="1"/>'
              '<xf numFmtId="14" applyNumberFormat="1"/></cellXfs></styleSheet>' % t["main"])
    package(p("styles_caps.xlsx"),
            [("Prices", "worksheets/sheet1.xml", "worksheet",
              worksheet(t, [inline("A1", "Price") + inline("B1", "Day"),
                            '<c r="A2" s="1"><v>1.5</v></c><c r="B2" s="2"><v>45356</v></c>']))],
            lists=[("styles", "Styles.xml", styles)])
    # Not checked with openpyxl: it looks for the styles under their usual name alone.

    package(p("workbook2.xlsx"),
            [("Names", "worksheets/sheet1.xml", "worksheet", worksheet(t, [inline("A1", "Name"), inline("A2", "Ann")]))],
            workbook="xl/workbook2.xml")
    check(p("workbook2.xlsx"), {"Names": [["Name"], ["Ann"]]})

    package(p("case.xlsx"),
            [("Kinds", "/XL/Worksheets/Sheet1.XML", "worksheet", worksheet(t, [inline("A1", "Kind"), inline("A2", "lower")]))])

    s = STRICT
    package(p("strict.xlsx"),
            [("Chart", "chartsheets/sheet1.xml", "chartsheet", '<chartsheet xmlns="%s"/>' % s["main"]),
             ("Beta", "worksheets/sheet2.xml", "worksheet",
              worksheet(s, ['<c r="A1" t="s"><v>0</v></c>', '<c r="A2" t="s"><v>1</v></c>'])),
             ("Alpha", "worksheets/sheet1.xml", "worksheet",
              worksheet(s, ['<c r="A1" t="s"><v>2</v></c>', '<c r="A2" t="s"><v>3</v></c>']))],
            ns=s, lists=[("sharedStrings", "sharedStrings.xml",
                          shared_strings(s, ["Beta", "Beta value", "Alpha", "Alpha value"]))])

    package(p("no_shared.xlsx"),
            [("Data", "worksheets/sheet1.xml", "worksheet", worksheet(t, ['<c r="A1" t="s"><v>0</v></c>']))],
            lists=[("sharedStrings", "sharedStrings.xml", "")], missing=("sharedStrings.xml",))


def made_by_libraries(p):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Sums"
    for row in (["Item", "Price", "Double"], ["a", 2, "=B2*2"], ["b", 3, "=B3*2"]):
        ws.append(row)
    wb.save(p("formulas.xlsx"))
    # openpyxl holds no result for a formula it wrote.
    assert openpyxl.load_workbook(p("formulas.xlsx"), data_only=True)["Sums"]["C2"].value is None

    book = xlsxwriter.Workbook(p("recalc.xlsx"))
    totals = book.add_worksheet("Totals")
    totals.write_row(0, 0, ["Item", "Total"])
    totals.write("A2", "a")
    totals.write_formula("B2", "=1+1")
    plain = book.add_worksheet("Plain")
    plain.write_column(0, 0, ["Item", "a"])
    book.close()
    with zipfile.ZipFile(p("recalc.xlsx")) as z:
        assert b'fullCalcOnLoad="1"' in z.read("xl/workbook.xml")
    assert openpyxl.load_workbook(p("recalc.xlsx"), data_only=True)["Totals"]["B2"].value == 0

    def sheet_of(name, title, rows):
        wb = openpyxl.Workbook()
        ws = wb.active
        ws.title = title
        for row in rows:
            ws.append(row)
        wb.save(p(name))

    sheet_of("heading_only.xlsx", "Empty", [["Code", "Name"]])
    sheet_of("headingless.xlsx", "Data", [["Code", "Name"], ["a1", "n1", "c1"], ["a2", "n2", "c2"]])
    sheet_of("long_heading.xlsx", "Long", [["L" * 300, "Short"], ["v1", "s1"], ["v2", "s2"]])


def main(out):
    os.makedirs(out, exist_ok=True)
    p = lambda name: os.path.join(out, name)
    made_by_packaging(p)
    made_by_libraries(p)


if __name__ == "__main__":
    main(sys.argv[1])
