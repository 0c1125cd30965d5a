#!/usr/bin/env python3
"""xwd_to_png.py on small dumps of 24 and 32 bits a pixel, in both byte
orders, with padded rows: each picture's pixels come out as they went in.

Usage: xwd_to_png_test.py"""
import os
import struct
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwd_to_png  # noqa: E402

PIXELS = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)], [(10, 20, 30), (200, 100, 50), (0, 0, 0)]]


def dump(bits_per_pixel, byte_order):
    size = bits_per_pixel // 8
    width, height = len(PIXELS[0]), len(PIXELS)
    bytes_per_line = (width * size + 3) // 4 * 4
    header = [100, 7, 2, 24, width, height, 0, byte_order, 32, byte_order, 32, bits_per_pixel, bytes_per_line,
              4, 0xFF0000, 0xFF00, 0xFF, 8, 256, 0, width, height, 0, 0, 0]
    body = b""
    for row in PIXELS:
        line = b""
        for red, green, blue in row:
            value = (red << 16) | (green << 8) | blue
            line += value.to_bytes(size, "little" if byte_order == 0 else "big")
        body += line.ljust(bytes_per_line, b"\xee")
    return struct.pack(">25I", *header) + body


def png_pixels(path):
    data = open(path, "rb").read()
    width, height = struct.unpack(">II", data[16:24])
    idat = data.index(b"IDAT")
    length = struct.unpack(">I", data[idat - 4:idat])[0]
    raw = zlib.decompress(data[idat + 4:idat + 4 + length])
    stride = 1 + width * 3
    return [[tuple(raw[y * stride + 1 + x * 3:y * stride + 4 + x * 3]) for x in range(width)] for y in range(height)]


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for bits_per_pixel in (24, 32):
            for byte_order in (0, 1):
                source, target = os.path.join(folder, "f.xwd"), os.path.join(folder, "f.png")
                open(source, "wb").write(dump(bits_per_pixel, byte_order))
                xwd_to_png.main(source, target)
                got = png_pixels(target)
                if got != PIXELS:
                    failures += 1
                    print("%d bits a pixel, byte order %d: %s" % (bits_per_pixel, byte_order, got))
    print("xwd_to_png: %d of 4 dumps read wrong" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
