#!/usr/bin/env python3
"""Writes the design-file golden files and fixtures with Python's plistlib, by hand from the
layout of the label design record and the object records, never through our writer.

  make_designfile_fixtures.py DIR     writes every file into DIR (tests/data/designfile)

The test program builds the golden design itself and compares our writer's bytes with
golden.plist and golden_template.plist.
"""
import plistlib
import struct
import sys
import zlib

MAGIC = "REDURERARIROREVIDUD"
RESOURCES = "/opt/tagwright-test/resources"

# --- Label design record ----------------------------------------------------------------

CARD = [
    "Y", "1.0:0.0:0.0:1.0", "2", "DA",             # 3-6 border
    "Y", "G", "0.9:0.9:0.8:1.0",                    # 7-9 fill
    "1.0:1.0:1.0:1.0", "0.0:0.0:1.0:1.0", "45",     # 10-12 gradient
    "hatch1", "0.5:0.5:0.5:1.0", "0.75",            # 13-15
    "1", "F", "RR", "Shelf label",                  # 16-19
    "{0, 0}", "{283.5, 141.75}",                    # 20-21
    "Avery L7160", "L7160", "Address", "3", "W",    # 22-26
    "", "Tile",                                     # 27-28 (no picture fill: no path)
    "0.1:0.2:0.3:1.0", "DejaVuSans-Bold::::12.00",  # 29-30
    "Y", "1", "0.40", "DRAFT",                      # 31-34 watermark
    "0.8:0.1:0.1:0.5", "LiberationSerif::::36.00",  # 35-36
]
assert len(CARD) == 34

TITLES = ["Extension", "Name", "Price"]
ROWS = [
    {"Extension": "1", "Column1": "Apple", "Column2": "1.20"},
    {"Extension": "2", "Column1": "Pear & Plum", "Column2": "0.95"},
]


def design(records, start="L", card=None, sheet=True, count=None, titles=None, rows=None):
    items = [MAGIC, "<DES>", start] + list(card or CARD)
    items += ["Y", "/data/prices.xlsx"] if sheet else ["N", ""]
    items.append((TITLES if titles is None else titles) if sheet else [])
    items.append((ROWS if rows is None else rows) if sheet else [])
    items.append(str(len(records) if count is None else count))
    return items + records


# --- Object records ---------------------------------------------------------------------

def common(letter, rect, ident, visible="Y", locked="N", fill="N", fill_colour="1.0:1.0:1.0:1.0"):
    return [letter, rect, locked, fill, fill_colour, "Y", "0.0:0.5:0.0:1.0", "1.50", "DO", "H",
            "0.1:0.2:0.3:0.4", "0.5:0.6:0.7:0.8", "30.00", "0.9:0.8:0.7:1.0", "cross",
            "0.80", "0.60", "Y", ident, visible]


def binding(source="1", series="Prices", index="2", excel="Y", column="3", hdr="Headers", hdr_index="4",
            ftr="Footers", ftr_index="5"):
    return [source, series, index, excel, column, hdr, hdr_index, ftr, ftr_index]


UNBOUND = ["0", "", "-1", "N", "-1", "", "-1", "", "-1"]

TEXT_VALUE = "Line one\nLine two\tTabbed &<>\"' \u00e9t\u00e9 \u6f22\u5b57 \U0001F600"


def text(bind=None, font="LiberationSerif::::22.00", value=TEXT_VALUE):
    return (common("T", "{{12, 8}, {150, 24}}", "TXT_1", locked="Y", fill="Y", fill_colour="1.0:1.0:0.0:1.0")
            + (bind or binding())
            + [font, "0.5:0.0:0.1:1.0", "1", "0", "3", "1.50", value, "Y", "0.2:0.2:0.6:1.0",
               "2.00", "-2.00", "1.25", "0.50", "15"])


def picture(bind=None, path="/pictures/photo.png", value="/pictures/photo.png"):
    record = (common("I", "{{20, 40}, {80, 60}}", "IMG_1", visible="N")
              + (bind or binding("2", "", "-1", "Y", "2", "", "-1", "", "-1"))
              + ["Y", "N", "Y", "N", "Y", "0.90", "0.30", "1.20", "0.10", "1.10", "0.20", "0.40",
                 "0.50", "90.00", path])
    return record + ([value] if value is not None else [])


def barcode(bind=None, image=b"", linear_value="5901234123457", two_d_value="https://example.com/a?b=1&c=2",
            kind="1", tail=True):
    record = (common("B", "{{100, 10}, {120, 60}}", "BAR_7", fill="Y")
              + (bind or UNBOUND)
              + [image, kind, "2", linear_value, two_d_value, "Header text", "Footer text",
                 "1", "1", "1", "1", "0", "2", "8.50", "25.00", "80", "3", "2", "25", "120", "3",
                 "4", "5", "1", "1.50", "2.50", "0.50", "3.00", "4.00",
                 "DejaVuSans-Bold::::9.00", "LiberationSerif::::11.00", "LiberationSans-Italic::::8.00",
                 "0.1:0.1:0.1:1.0", "0.2:0.2:0.2:1.0", "0.3:0.3:0.3:1.0", "1.0:1.0:0.9:1.0",
                 "0.0:0.0:0.5:1.0", "2", "450", "2"])
    if tail:
        record += ["Y", "/logos/logo.png", "URL", "https://example.com", "example.com"]
    return record


def line(locked="N"):
    return common("L", "{{5, 100}, {200, 0}}", "LINE_1", locked=locked, fill="Y") + ["2", "1", "Y", "N"]


def shape(fill_colour="0.1:0.2:0.3:0.4"):
    return common("D", "{{30, 30}, {40, 40}}", "SHP_1", fill="Y", fill_colour=fill_colour) + ["S", "6.50", "2", "3", "45"]


def signature():
    return common("S", "{{150, 90}, {60, 30}}", "SIG_1") + ["F", "/signatures/sign.png"]


def golden(template=False):
    records = [text(), picture(), barcode(), line(), shape(), signature()]
    if template:
        unbound = list(UNBOUND)
        records[0][20:29] = unbound
        records[1][20:29] = unbound
        records[2][20:29] = unbound
        return design(records, start="T", titles=[], rows=[])
    return design(records)


# --- Pictures for item 29 ---------------------------------------------------------------

def png(width, height, body=None):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    if body is None:
        raw = b"".join(b"\x00" + bytes((0 if (x // 2) % 2 else 255) for x in range(width)) for _ in range(height))
        body = zlib.compress(raw)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", body) + chunk(b"IEND", b"")


def image_archive(png_bytes, size="{40, 20}"):
    archive = {
        "$archiver": "NSKeyedArchiver",
        "$version": 100000,
        "$top": {"root": plistlib.UID(1)},
        "$objects": [
            "$null",
            {"$class": plistlib.UID(3), "NSSize": size, "NSReps": plistlib.UID(2)},
            png_bytes,
            {"$classname": "NSImage", "$classes": ["NSImage", "NSObject"]},
        ],
    }
    return plistlib.dumps(archive, fmt=plistlib.FMT_BINARY)


# --- Fixtures ---------------------------------------------------------------------------

def fixtures():
    out = {}
    stored = image_archive(png(40, 20))
    out["barcode69"] = design([barcode(image=stored, tail=False)])
    out["picture_tails"] = design([picture(value=None), picture(value="Text here")])
    other = "/Applications/Other Label.app/Contents/Resources/"
    card = list(CARD)
    card[8 - 3] = "I"
    card[27 - 3] = other + "backgrounds/wood.png"
    out["resources"] = design([picture(path=other + "pictures/cat.png", value=other + "pictures/cat.png"),
                               barcode(image=stored)[:70] + [other + "logos/qr.png", "", "", ""]], card=card)
    out["skipped"] = design([text(), ["X", "{{0, 0}, {1, 1}}"], "not a record", line()])
    out["colours"] = design([shape("0.5"), shape(""), shape("1:0:0:1:9"), shape("a:b")])
    out["fonts"] = design([text(font="NoSuchTypefaceXyz-Bold::::14.00"), text(font="DejaVuSans-Bold::::14.00"),
                           text(font="Arial::::14.00")])
    bad_card = list(CARD)
    bad_card[30 - 3] = "DejaVuSans-Bold"
    out["label_font_without_separator"] = design([text()], card=bad_card)
    out["object_font_without_separator"] = design([text(font="Helvetica 12"), line()])
    out["count_over"] = design([text(), line()], count=3)
    out["count_under"] = design([text(), line()], count=1)
    out["text_short"] = design([text()[:32]])
    out["flags"] = design([line("y"), line("1"), line(" Y"), line("Y")])
    junk = b"not an image archive"
    out["barcode_rebuild"] = design([
        barcode(image=junk, linear_value="  12345670  ", kind="0"),
        barcode(image=junk, bind=["1", "Codes", "0", "N", "-1", "", "-1", "", "-1"], kind="0"),
        barcode(image=junk, bind=["2", "", "-1", "Y", "2", "", "-1", "", "-1"], kind="0"),
        barcode(image=image_archive(png(10000, 10000, body=b"")), linear_value="96385074", kind="0"),
    ])
    out["barcode_short"] = design([barcode(image=junk)[:41]])
    out["wrong_magic"] = ["NOT THE MAGIC", "<DES>"]
    out["root_dictionary"] = {"magic": MAGIC}
    out["barcode_setting"] = [MAGIC, "<BAR>", "Code 128"]
    out["old_magic"] = ["ZARARIZIVUDOZU", "Code 128"]
    out["titles_not_list"] = design([], titles="Name")
    out["row_not_dictionary"] = design([], rows=[ROWS[0], "row"])
    return out


# --- Barcode setting records -------------------------------------------------------------

def colour_archive(space, **members):
    colour = {"$class": plistlib.UID(2), "NSColorSpace": space}
    colour.update(members)
    archive = {
        "$archiver": "NSKeyedArchiver",
        "$version": 100000,
        "$top": {"root": plistlib.UID(1)},
        "$objects": ["$null", colour, {"$classname": "NSColor", "$classes": ["NSColor", "NSObject"]}],
    }
    return plistlib.dumps(archive, fmt=plistlib.FMT_BINARY)


def rgb(text):
    return colour_archive(1, NSRGB=text.encode() + b"\0")


BLACK = rgb("0 0 0 1")
WHITE = rgb("1 1 1 1")
SETTING_ROWS = [
    {"Value": "12345678", "Header": "Head 1", "Footer": "Foot 1", "PQ": "2"},
    {"Value": "87654321", "Header": "Head 2", "Footer": "Foot 2", "PQ": "1"},
]


def setting(count=59, older=False, **changes):
    items = [MAGIC, "<BAR>", "Code 128", "M", "M", "M", "M", "12345678", "QR text", "Head", "Foot",
             "S", "S", "H", "S", "1", "1", "0", "2.5", "1.2", "100", "0", "1", "20", "100", "2", "4",
             "5", "0", "1.00", "1.00", "0.50", "0.20", "0.30",
             "DejaVu Sans Bold", "12.00", "DejaVu Sans", "10.00", "Liberation Serif", "9.00",
             BLACK, BLACK, BLACK, WHITE, BLACK, "0", "300", "1", SETTING_ROWS, "C",
             "", "", "", "", "", "", "H", "", "N"]
    for key, value in changes.items():
        items[int(key[1:])] = value
    items = items[:count]
    if older:
        items = ["ZARARIZIVUDOZU"] + items[2:49]
    return items


def setting_fixtures():
    return {
        "setting_older": setting(older=True),
        "setting_56": setting(56),
        "setting_57": setting(57),
        "setting_58": setting(58, i56="S", i57="/logos/qr.png"),
        "setting_zero_background_58N": setting(i43=rgb("0 0 0 0")),
        "setting_named_clear_background": setting(58, i43=colour_archive(6, NSColorName="clearColor")),
        "setting_font_not_installed": setting(i34="No Such Typeface Display Name"),
        "setting_lowercase_flags": setting(i3="b", i11="h", i58="y"),
        "setting_label_design": [MAGIC, "<DES>", "L"],
        "setting_colour_not_data": setting(i43="1.0:1.0:1.0:1.0"),
        "setting_colour_random": setting(i41=bytes(range(7, 250, 3))),
        "setting_row_not_dictionary": setting(i48=[SETTING_ROWS[0], "row"]),
        "setting_row_without_pq": setting(i48=[{"Value": "1", "Header": "H", "Footer": "F"}]),
        "setting_datamatrix_format_31": setting(i27="31"),
        "setting_numbers": setting(i18="12.5abc", i20="3.9"),
    }


def main(folder):
    def write(name, value):
        with open(f"{folder}/{name}.plist", "wb") as f:
            f.write(plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True))
    write("golden", golden())
    write("golden_template", golden(template=True))
    # How data items are laid out: base64 lines at the item's indentation.
    write("golden_data", [MAGIC, "<DES>", bytes(range(256)) * 2, [b"\x89PNG", b""]])
    for name, value in list(fixtures().items()) + list(setting_fixtures().items()):
        write(name, value)
    with open(f"{folder}/not_a_plist.plist", "w") as f:
        f.write("This is a text file, not a property list.\n")


if __name__ == "__main__":
    main(sys.argv[1])
