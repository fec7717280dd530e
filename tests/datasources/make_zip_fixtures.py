#!/usr/bin/env python3
"""Writes the zip packages of the unpacking tests into the folder given. Plain ones:

  empty.zip         no entries at all
  folder.zip        the folder entry "d/" alone
  nested.zip        "a/b/c.xml" without entries for its folders
  backslashes.zip   "xl\\worksheets\\sheet1.xml", backslashes as separators
  dated.zip         "dated.txt" stamped 2020-01-02 03:04:06

and packages that try to escape or overload an unpacker:

  dotdot.zip        "../evil"
  absolute.zip      "/abs"
  inner_dotdot.zip  "a/../../evil"
  backslash.zip     "..\\evil", inner_backslash.zip "a\\..\\..\\evil" (backslash separators)
  linked.zip        "sub/owned" (the test makes "sub" a link to a folder outside)
  oversize.zip      one entry of 257 MiB of zeros (over the per-entry cap of 256 MiB)
  truncated.zip     a deflated entry whose data stops early
  bad_crc.zip       an entry whose stored checksum does not match its data

Each hostile package starts with a harmless entry "first.txt", so that a failure part-way
through shows that nothing was reported as success."""
import os
import struct
import sys
import zipfile
import zlib


def plain(path, entries):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 2, 3, 4, 6))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def patched(path, entries, mangle):
    """Writes the entries, then lets `mangle` change the bytes of the finished package."""
    plain(path, entries)
    with open(path, "rb") as f:
        data = bytearray(f.read())
    data = mangle(data)
    with open(path, "wb") as f:
        f.write(data)


def set_crc(data, name, crc):
    """Replaces the checksum of `name` in its local header and in the central directory."""
    raw = name.encode()
    pos = 0
    while True:
        pos = data.find(b"PK\x03\x04", pos)
        if pos < 0:
            break
        nlen = struct.unpack_from("<H", data, pos + 26)[0]
        if data[pos + 30:pos + 30 + nlen] == raw:
            struct.pack_into("<I", data, pos + 14, crc)
        pos += 4
    pos = 0
    while True:
        pos = data.find(b"PK\x01\x02", pos)
        if pos < 0:
            break
        nlen = struct.unpack_from("<H", data, pos + 28)[0]
        if data[pos + 46:pos + 46 + nlen] == raw:
            struct.pack_into("<I", data, pos + 16, crc)
        pos += 4
    return data


def truncated(path):
    """A package written by hand whose second entry claims more data than its stream holds."""
    first = b"harmless\n"
    payload = os.urandom(20000)
    stream = zlib.compressobj(6, zlib.DEFLATED, -15)
    deflated = stream.compress(payload) + stream.flush()
    cut = deflated[: len(deflated) // 2]
    entries = [("first.txt", first, zlib.crc32(first), first, 0), ("cut.bin", cut, zlib.crc32(payload), payload, 8)]
    out = bytearray()
    central = bytearray()
    for name, stored, crc, original, method in entries:
        raw = name.encode()
        offset = len(out)
        out += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x21, crc, len(stored), len(original), len(raw), 0)
        out += raw + stored
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0x21, crc, len(stored),
                               len(original), len(raw), 0, 0, 0, 0, 0, offset)
        central += raw
    start = len(out)
    out += central
    out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(central), start, 0)
    with open(path, "wb") as f:
        f.write(out)


def oversize(path):
    chunk = bytes(1 << 20)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("first.txt", b"harmless\n")
        with z.open("zeros.bin", "w", force_zip64=True) as entry:
            for _ in range(257):
                entry.write(chunk)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    first = ("first.txt", b"harmless\n")
    plain(os.path.join(out, "dotdot.zip"), [first, ("../evil", b"evil\n")])
    plain(os.path.join(out, "absolute.zip"), [first, ("/abs", b"evil\n")])
    plain(os.path.join(out, "inner_dotdot.zip"), [first, ("a/../../evil", b"evil\n")])
    plain(os.path.join(out, "backslash.zip"), [first, ("..\\evil", b"evil\n")])
    plain(os.path.join(out, "inner_backslash.zip"), [first, ("a\\..\\..\\evil", b"evil\n")])
    plain(os.path.join(out, "linked.zip"), [first, ("sub/owned", b"evil\n")])
    patched(os.path.join(out, "bad_crc.zip"), [first, ("data.txt", b"some data\n" * 50)],
            lambda d: set_crc(d, "data.txt", 0x12345678))
    truncated(os.path.join(out, "truncated.zip"))
    oversize(os.path.join(out, "oversize.zip"))
    zipfile.ZipFile(os.path.join(out, "empty.zip"), "w").close()
    plain(os.path.join(out, "folder.zip"), [("d/", b"")])
    plain(os.path.join(out, "nested.zip"), [("a/b/c.xml", b"<c/>\n")])
    plain(os.path.join(out, "backslashes.zip"), [("xl\\worksheets\\sheet1.xml", b"<worksheet/>\n")])
    plain(os.path.join(out, "dated.zip"), [("dated.txt", b"new\n")])


if __name__ == "__main__":
    main()
