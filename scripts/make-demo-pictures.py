#!/usr/bin/env python3
"""Draws the demo story's pictures as Windows bitmaps, the way old stories
ship them: 24-bit and 8-bit palette BMP files with upper-case names."""
import math
import os
import struct
import sys


def bmp24(path, width, height, pixel):
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def bmp8(path, width, height, palette, index):
    row = (width + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytes(index(x, y) for x in range(width))
        data += line + b"\0" * (row - width)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    pal += b"\0" * (1024 - len(pal))
    offset = 54 + 1024
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + pal + data)


def landscape(x, y):
    # Sky, a sun and two hills.
    w, h = 240, 150
    sky = (int(120 + 100 * y / h), int(170 + 60 * y / h), 255)
    if (x - 180) ** 2 + (y - 40) ** 2 < 20 ** 2:
        return (255, 210, 60)
    hill1 = h - 45 - 25 * math.sin(x / 40.0)
    hill2 = h - 20 - 15 * math.cos(x / 25.0 + 1)
    if y > hill2:
        return (40, 120, 40)
    if y > hill1:
        return (80, 160, 70)
    return sky


def sprites(x, y):
    # Three 32 x 32 cells: a red circle, a green square, a blue diamond, on
    # the back colour of the page that cuts them out (color=FFFFF0, which is
    # BBGGRR), so that no box shows around them.
    cell, cx, cy = x // 32, x % 32 - 16, y - 16
    back = (240, 255, 255)
    if cell == 0 and cx * cx + cy * cy < 13 * 13:
        return (220, 40, 40)
    if cell == 1 and abs(cx) < 11 and abs(cy) < 11:
        return (40, 170, 60)
    if cell == 2 and abs(cx) + abs(cy) < 14:
        return (40, 80, 220)
    return back


def tile_palette():
    return [(250, 240, 220), (235, 215, 185), (210, 180, 150), (190, 150, 120)]


def tile_index(x, y):
    # A brick pattern in four colours.
    row = y // 16
    shift = 16 if row % 2 else 0
    if y % 16 == 0 or (x + shift) % 32 == 0:
        return 3
    return 1 if (x // 4 + y // 4) % 2 else 0


def face_palette(hue):
    return [(255, 255, 255), hue, (30, 30, 30), (250, 200, 200)]


def face_index(x, y):
    cx, cy = x - 32, y - 32
    d = cx * cx + cy * cy
    if d > 28 * 28:
        return 0
    if (cx + 10) ** 2 + (cy + 6) ** 2 < 16 or (cx - 10) ** 2 + (cy + 6) ** 2 < 16:
        return 2
    if 10 < cy < 14 and abs(cx) < 12:
        return 2
    return 1


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "examples", "demo")
    bmp24(os.path.join(out, "HILLS.BMP"), 240, 150, landscape)
    bmp24(os.path.join(out, "SPRITES.BMP"), 96, 32, sprites)
    bmp8(os.path.join(out, "BRICK.BMP"), 64, 32, tile_palette(), tile_index)
    for name, hue in (("FACE1.BMP", (240, 180, 60)), ("FACE2.BMP", (120, 200, 240)), ("FACE3.BMP", (200, 140, 220))):
        bmp8(os.path.join(out, name), 64, 64, face_palette(hue), face_index)


if __name__ == "__main__":
    main()
