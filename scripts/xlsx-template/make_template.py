#!/usr/bin/env python3
"""Builds the template workbook "Template.xlsx" from the parts beside this script: a valid
one-sheet workbook whose worksheet (xl/worksheets/sheet1.xml) and shared strings
(xl/sharedStrings.xml) the program's spreadsheet writer replaces.

    make_template.py [OUTPUT]   (default: resources/Template.xlsx of this source tree)

Entries are written in a fixed order with a fixed date, so the same parts give the same file."""
import os
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
PARTS = os.path.join(HERE, "parts")
# The content types come first, as spreadsheet programs expect.
ORDER = [
    "[Content_Types].xml",
    "_rels/.rels",
    "docProps/app.xml",
    "docProps/core.xml",
    "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels",
    "xl/styles.xml",
    "xl/worksheets/sheet1.xml",
    "xl/sharedStrings.xml",
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "resources", "Template.xlsx")
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as package:
        for name in ORDER:
            with open(os.path.join(PARTS, name), "rb") as part:
                info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                package.writestr(info, part.read())


if __name__ == "__main__":
    main()
