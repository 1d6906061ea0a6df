# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
"""The icon at a size that art/icons lacks, made at build time from the largest icon image:
each pixel averages the area of the larger image it covers, colour weighted by coverage, and
is shown where at least half covered, as compose.py makes the icon images from their render.
Needs only Python's standard library, so that the browser build runs it without the imaging
packages. Writes the same bytes on every run.

Usage: webicon.py SOURCE_PNG SIZE TARGET_PNG
"""
import struct
import sys
import zlib


def read_rgba(path):
    """Width, height and rows of RGBA bytes of an 8-bit RGBA PNG without interlacing."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit(f"{path} is not 8-bit RGBA without interlacing")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(row)
        previous = row
    return width, height, rows


def write_rgba(path, size, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    open(path, "wb").write(png)


def weights(source, size):
    """For each target pixel, the source pixels it covers and how much of each, as shares of
    the target pixel's width."""
    step = source / size
    spans = []
    for i in range(size):
        start, end = i * step, (i + 1) * step
        span, j = [], int(start)
        while j < end and j < source:
            share = (min(end, j + 1) - max(start, j)) / step
            if share > 1e-12:
                span.append((j, share))
            j += 1
        spans.append(span)
    return spans


def main():
    source_path, size, target_path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    width, height, rows = read_rgba(source_path)
    if width != height or size > width:
        sys.exit(f"{source_path} is {width} x {height}: it gives no {size} px icon")
    spans = weights(width, size)
    out = []
    for y in range(size):
        row = bytearray(size * 4)
        for x in range(size):
            coverage, colour = 0.0, [0.0, 0.0, 0.0]
            for sy, wy in spans[y]:
                line = rows[sy]
                for sx, wx in spans[x]:
                    p = sx * 4
                    if line[p + 3] >= 128:
                        w = wx * wy
                        coverage += w
                        for k in range(3):
                            colour[k] += w * line[p + k]
            if coverage >= 0.5:
                for k in range(3):
                    row[x * 4 + k] = min(255, int(colour[k] / coverage + 0.5))
                row[x * 4 + 3] = 255
        out.append(row)
    write_rgba(target_path, size, out)


if __name__ == "__main__":
    main()
