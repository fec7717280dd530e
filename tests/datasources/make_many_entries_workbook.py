#!/usr/bin/env python3
"""Writes a workbook whose package holds, beside its few real parts, a thousand entries of one
MiB of zeros each (a gibibyte in all, a few megabytes packed): a reader that unpacks every
entry spends seconds and a gibibyte of disk on it, one that reads only the parts it needs does
not notice them. Usage: make_many_entries_workbook.py OUT.xlsx [--oversize-sheet]

With --oversize-sheet the worksheet's header claims 300 MiB, more than a reader takes of one
part.

The padding is deflated once and its stream written for every entry, so that the package is
made in a moment."""
import struct
import sys
import zlib

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
PARTS = [
    ("[Content_Types].xml",
     b'<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
     b'<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.'
     b'spreadsheetml.sheet.main+xml"/></Types>'),
    ("xl/workbook.xml", ('<workbook %s><sheets><sheet name="Only" sheetId="1"/></sheets></workbook>' % NS).encode()),
    ("xl/worksheets/sheet1.xml",
     ('<worksheet %s><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c></row>'
      '<row r="2"><c r="A2"><v>7</v></c></row></sheetData></worksheet>' % NS).encode()),
]
PADDING_BYTES = 1 << 20
PADDING_ENTRIES = 1000


def deflated(data):
    stream = zlib.compressobj(6, zlib.DEFLATED, -15)
    return stream.compress(data) + stream.flush()


def main(path, oversize_sheet):
    entries = [(name, data, deflated(data), zlib.crc32(data), len(data)) for name, data in PARTS]
    if oversize_sheet:
        name, data, stream, crc, _ = entries[2]
        entries[2] = (name, data, stream, crc, 300 << 20)
    zeros = bytes(PADDING_BYTES)
    packed, crc = deflated(zeros), zlib.crc32(zeros)
    entries += [("xl/media/padding%04d.bin" % i, None, packed, crc, PADDING_BYTES) for i in range(PADDING_ENTRIES)]
    out = bytearray()
    central = bytearray()
    for name, _, stream, crc, size in entries:
        raw = name.encode()
        offset = len(out)
        out += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0x21, crc, len(stream), size, len(raw), 0)
        out += raw + stream
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0x21, crc, len(stream), size,
                               len(raw), 0, 0, 0, 0, 0, offset)
        central += raw
    start = len(out)
    out += central
    out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(central), start, 0)
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1], "--oversize-sheet" in sys.argv[2:])
