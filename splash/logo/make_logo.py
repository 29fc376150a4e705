#!/usr/bin/env python3
"""Draws the workbench logo, bitmap 101 of benchsplash: 353 x 299 pixels, 8 bits per pixel, with a
256-entry colour table, written as an uncompressed bottom-up BMP.

Run it again after changing the picture: python3 make_logo.py benchsplash.bmp
"""
import math
import struct
import sys

WIDTH, HEIGHT = 353, 299
STATUS_TOP = 258  # the light band under the status line, which is drawn in black

# Palette: 0-127 the night-blue backdrop, 128-191 the gold of the emblem, 192-255 greys.
SKY, GOLD, GREY = 0, 128, 192


def ramp(start, end, steps):
    return [tuple(round(a + (b - a) * i / (steps - 1)) for a, b in zip(start, end)) for i in range(steps)]


PALETTE = ramp((8, 16, 48), (30, 96, 140), 128) + ramp((90, 55, 10), (255, 222, 120), 64) + \
    ramp((120, 120, 128), (250, 250, 252), 64)

# A 5 x 7 block face for the letters of the title, one string of five pixels per row.
FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'V': ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
}


def backdrop(x, y):
    if y >= STATUS_TOP:
        return GREY + 60 - (y - STATUS_TOP) // 4
    glow = math.hypot(x - 95, y - 120) / 260.0
    return SKY + max(0, min(127, round(127 * (y / STATUS_TOP) * 0.7 + 40 * (1 - glow))))


def emblem(x, y):
    """The gold ring around a bench-shaped H; None outside it."""
    dx, dy = x - 95, y - 120
    r = math.hypot(dx, dy)
    light = (1 - (dx + dy) / 160.0) / 2  # lit from the upper left
    shade = GOLD + max(0, min(63, round(63 * light)))
    if 58 <= r <= 72:
        return shade
    bench_top = -30 <= dx <= 30 and -12 <= dy <= -2
    legs = (-26 <= dx <= -16 or 16 <= dx <= 26) and -30 <= dy <= 34
    feet = -34 <= dx <= 34 and 28 <= dy <= 34
    if bench_top or legs or feet:
        return shade
    return None


def text_pixels(text, left, top, scale, spacing):
    cells = set()
    for n, ch in enumerate(text):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    x0 = left + n * (5 * scale + spacing) + col * scale
                    y0 = top + row * scale
                    cells.update((x0 + i, y0 + j) for i in range(scale) for j in range(scale))
    return cells


def draw():
    title = text_pixels("HALVERN", 180, 62, 3, 3)
    subtitle = text_pixels("WORKBENCH", 181, 104, 2, 2)
    title_shadow = {(x + 2, y + 2) for x, y in title}
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            index = emblem(x, y)
            if (x, y) in title:
                index = GOLD + 63 - (y - 62) // 2
            elif (x, y) in subtitle:
                index = GREY + 63
            elif (x, y) in title_shadow:
                index = SKY
            elif y == STATUS_TOP - 1 and 10 <= x < WIDTH - 10:
                index = GOLD + 40
            if index is None:
                index = backdrop(x, y)
            row.append(index)
        rows.append(bytes(row))
    return rows


def write_bmp(path, rows):
    stride = (WIDTH * 8 + 31) // 32 * 4
    pixels = b"".join(row + b"\0" * (stride - WIDTH) for row in reversed(rows))
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + table + pixels)


if __name__ == "__main__":
    write_bmp(sys.argv[1] if len(sys.argv) > 1 else "benchsplash.bmp", draw())
