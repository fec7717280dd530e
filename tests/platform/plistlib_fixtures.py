#!/usr/bin/env python3
"""Cross-checks our property lists against Python's plistlib, an independent reader and writer.

  plistlib_fixtures.py write DIR           writes the sample as DIR/sample.xml and DIR/sample.bin
  plistlib_fixtures.py check FILE FORMAT   parses FILE (FORMAT xml or binary) and compares it with
                                           the sample; exit status 0 when they are equal

The test program builds the same sample value itself, so both directions compare against it.
"""
import datetime
import plistlib
import sys


def sample(binary):
    value = {
        "string": 'Label ü <&> "quoted" \U0001F600',
        "empty": "",
        "integer": 42,
        "negative": -7,
        "large": 2**40 + 3,
        "real": 0.1,
        "third": 1 / 3,
        "negativeReal": -2.5,
        "whole": 2.0,
        "yes": True,
        "no": False,
        "data": bytes(range(256)) * 2,
        "emptyData": b"",
        "date": datetime.datetime(2020, 5, 17, 12, 30, 45),
        "array": ["REDURERARIROREVIDUD", "<DES>", [1, 2.5, False], {}],
        "dict": {"nested": {"deep": ["x"]}},
        "emptyArray": [],
    }
    if binary:
        # The XML form has no UID of its own.
        value["uid"] = plistlib.UID(5)
    return value


def main(argv):
    if len(argv) == 3 and argv[1] == "write":
        with open(argv[2] + "/sample.xml", "wb") as f:
            plistlib.dump(sample(False), f, fmt=plistlib.FMT_XML)
        with open(argv[2] + "/sample.bin", "wb") as f:
            plistlib.dump(sample(True), f, fmt=plistlib.FMT_BINARY)
        return 0
    if len(argv) == 4 and argv[1] == "check":
        with open(argv[2], "rb") as f:
            parsed = plistlib.load(f)
        expected = sample(argv[3] == "binary")
        if parsed != expected:
            print("parsed:  ", parsed)
            print("expected:", expected)
            return 1
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
