#!/usr/bin/env python3
"""Writes the fuzzer's seed inputs: the size texts and glyph texts worth starting from.

An input is one plan byte (bit 0: grow the maze first, bit 1: stamp the glyph, bit 2: walk after
the stamp), the size text in FuzzedDataProvider's escaped form ending in a backslash and one more
byte, and the glyph text as the rest.
"""
import itertools
import os
import sys

SIZES = ["60", "1", "7", "199", "", "abc", "0", "-5", "200", "70000", "99999999999", "6 0",
         "1e2", "60.5", "+60", " 60 ", "\u300060\u3000", "\uff16\uff10", "060", "0199", "字",
         "\u0660\u0666", "60\x00", "\ud83d\ude00"]
GLYPHS = ["字", "", "迷" * 300, "a" * 4000, "\U0001f600\U0001f9e9", "\u05e9\u05dc\u05d5\u05dd",
          "\u0645\u0631\u062d\u0628\u0627", "\x00\x01\x1b\t\n\r\x7f", "e\u0301\u200b\u202e",
          "\u2588", "#", "字字字字字字"]


def encode(text):
    raw = text.encode("utf-8", "surrogatepass")
    return raw.replace(b"\\", b"\\\\") + b"\\;"


def main(out):
    os.makedirs(out, exist_ok=True)
    glyphs = itertools.cycle(GLYPHS)
    for k, size in enumerate(SIZES):
        for plan in (0x07, 0x02):
            data = bytes([plan]) + encode(size) + next(glyphs).encode("utf-8")
            with open(os.path.join(out, "seed-%02d-%d" % (k, plan)), "wb") as f:
                f.write(data)
    # Invalid UTF-8 in both boxes.
    with open(os.path.join(out, "seed-invalid-utf8"), "wb") as f:
        f.write(b"\x03" + b"\xff\xfe6\xc0\\;" + b"\xed\xa0\x80\xf8\x88")


if __name__ == "__main__":
    main(sys.argv[1])
