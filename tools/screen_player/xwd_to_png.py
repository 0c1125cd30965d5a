#!/usr/bin/env python3
"""Converts an X window dump of 24 or 32 bits a pixel (xwd's ZPixmap, as an
X server of 24-bit depth writes it: 32 bits a pixel for the root window
alone, 24 while a message box is up) to an RGB PNG file.

Usage: xwd_to_png.py DUMP.xwd PICTURE.png"""
import struct
import sys
import zlib


def byte_of(mask, size, byte_order):
    shift = (mask & -mask).bit_length() - 1
    return shift // 8 if byte_order == 0 else size - 1 - shift // 8


def main(source, target):
    data = open(source, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    if bits_per_pixel not in (24, 32):
        sys.exit("xwd_to_png: only dumps of 24 or 32 bits a pixel are read, this one has %d" % bits_per_pixel)
    size = bits_per_pixel // 8
    # Each colour's byte within a pixel, from its mask: least significant
    # byte first, or most significant first.
    red, green, blue = (byte_of(mask, size, byte_order) for mask in header[14:17])
    start = header_size + colours * 12
    rows = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[red::size], row[green::size], row[blue::size]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(target, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
