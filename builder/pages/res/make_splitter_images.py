#!/usr/bin/env python3
"""Draws the splitter page's tree images into this folder: the roots of rows, columns and cells,
a row, a column, a cell, and the minimum-size and size marks under rows and under columns. Pure
green is the masked background. Written as 16 x 16, 24-bit BMP.

Run it again after changing a picture: python3 make_splitter_images.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MASK = (0, 255, 0)
BLACK, WHITE, NAVY, GREY, SILVER = (0, 0, 0), (255, 255, 255), (0, 0, 128), (128, 128, 128), (192, 192, 192)


def grid(rows, columns, mark=None):
    """A window of rows x columns panes; mark (row, column) fills one pane in navy."""
    pixels = [[MASK] * 16 for _ in range(16)]
    for y in range(1, 15):
        for x in range(1, 15):
            pixels[y][x] = WHITE
    for i in range(1, 15):
        pixels[1][i] = pixels[14][i] = pixels[i][1] = pixels[i][14] = BLACK
    height, width = 13 // rows, 13 // columns
    for r in range(1, rows):
        for x in range(1, 15):
            pixels[1 + r * height][x] = GREY
    for c in range(1, columns):
        for y in range(1, 15):
            pixels[y][1 + c * width] = GREY
    if mark:
        r, c = mark
        for y in range(2 + r * height, 1 + (r + 1) * height):
            for x in range(2 + c * width, 1 + (c + 1) * width):
                pixels[y][x] = NAVY
    return pixels


def size_mark(vertical, short):
    """A double arrow across (or along) the pane: short for the minimum size."""
    pixels = [[MASK] * 16 for _ in range(16)]
    length = 6 if short else 12
    start = 8 - length // 2
    for i in range(start, start + length):
        if vertical:
            pixels[i][7] = pixels[i][8] = BLACK
        else:
            pixels[7][i] = pixels[8][i] = BLACK
    for d in range(1, 3):
        for end, step in ((start, 1), (start + length - 1, -1)):
            tip = end + d * step
            if vertical:
                pixels[tip][7 - d] = pixels[tip][8 + d] = BLACK
            else:
                pixels[7 - d][tip] = pixels[8 + d][tip] = BLACK
    return pixels


def write_bmp(path, pixels):
    rows = b''
    for row in reversed(pixels):
        rows += b''.join(struct.pack('BBB', b, g, r) for (r, g, b) in row)
    header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, 16, 16, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, 'wb') as out:
        out.write(header + info + rows)


IMAGES = {
    577: grid(3, 1), 578: grid(1, 3), 585: grid(2, 2),
    579: grid(3, 1, (1, 0)), 580: grid(1, 3, (0, 1)), 586: grid(2, 2, (1, 1)),
    581: size_mark(True, True), 583: size_mark(True, False),
    582: size_mark(False, True), 584: size_mark(False, False),
    587: grid(2, 2, (0, 0)), 588: grid(2, 2, (0, 1)),
}

for number, picture in IMAGES.items():
    write_bmp(os.path.join(HERE, 'bitmap%d.bmp' % number), picture)
