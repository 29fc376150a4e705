#!/usr/bin/env python3
"""Draws the property pages' tree images into this folder: the on/off boxes, the unbound and
bound marks, and one lettered glyph per property (unbound: dark on white; bound: white on navy,
with a link in the corner). Pure green is the masked background. Written as 16 x 16, 24-bit BMP.

Run it again after changing a picture: python3 make_images.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MASK = (0, 255, 0)
BLACK, WHITE, NAVY, GREY, SILVER = (0, 0, 0), (255, 255, 255), (0, 0, 128), (128, 128, 128), (192, 192, 192)

# A 3 x 5 face, drawn at twice its size.
FACE = {
    'T': ["111", "010", "010", "010", "010"], 'X': ["101", "101", "010", "101", "101"],
    'Y': ["101", "101", "010", "010", "010"], 'W': ["101", "101", "111", "111", "101"],
    'H': ["101", "101", "111", "101", "101"], 'S': ["011", "100", "010", "001", "110"],
    'F': ["111", "100", "110", "100", "100"], 'N': ["110", "101", "101", "101", "101"],
    'Z': ["111", "001", "010", "100", "111"], 'B': ["110", "101", "110", "101", "110"],
    'C': ["011", "100", "100", "100", "011"], '?': ["110", "001", "010", "000", "010"],
    'D': ["110", "101", "101", "101", "110"], 'L': ["100", "100", "100", "100", "111"],
    'I': ["111", "010", "010", "010", "111"], 'U': ["101", "101", "101", "101", "111"],
    'A': ["010", "101", "111", "101", "101"], 'E': ["111", "100", "110", "100", "111"],
    'M': ["101", "111", "111", "101", "101"], 'O': ["111", "101", "101", "101", "111"],
    'P': ["110", "101", "110", "100", "100"], 'R': ["110", "101", "110", "101", "101"],
    'a': ["000", "011", "101", "101", "011"], '1': ["010", "110", "010", "010", "111"],
    '>': ["100", "010", "001", "010", "100"],
}


def blank():
    return [[MASK] * 16 for _ in range(16)]


def frame(pixels, colour, left=1, top=1, right=14, bottom=14):
    for i in range(left, right + 1):
        pixels[top][i] = pixels[bottom][i] = colour
    for j in range(top, bottom + 1):
        pixels[j][left] = pixels[j][right] = colour


def fill(pixels, colour, left=1, top=1, right=14, bottom=14):
    for j in range(top, bottom + 1):
        for i in range(left, right + 1):
            pixels[j][i] = colour


def letter(pixels, char, colour, x=5, y=3):
    for row, bits in enumerate(FACE[char]):
        for col, bit in enumerate(bits):
            if bit == '1':
                for dy in range(2):
                    for dx in range(2):
                        pixels[y + 2 * row + dy][x + 2 * col + dx] = colour


def tick(pixels, colour):
    for x, y in [(4, 8), (5, 9), (6, 10), (7, 9), (8, 8), (9, 7), (10, 6), (11, 5)]:
        pixels[y][x] = pixels[y - 1][x] = colour


def box(state):
    pixels = blank()
    fill(pixels, SILVER if state == 'bound' else WHITE, 2, 2, 13, 13)
    frame(pixels, GREY if state == 'bound' else BLACK, 2, 2, 13, 13)
    if state != 'off':
        tick(pixels, GREY if state == 'bound' else BLACK)
    return pixels


def glyph(char, bound, swatch=None):
    pixels = blank()
    fill(pixels, NAVY if bound else WHITE)
    frame(pixels, BLACK)
    if swatch:
        fill(pixels, swatch, 3, 11, 12, 13)
    letter(pixels, char, WHITE if bound else BLACK, 5, 2 if swatch else 3)
    if bound:
        for x in range(11, 15):
            pixels[14][x] = pixels[13][x] = (255, 255, 0)
    return pixels


def mark(bound):
    pixels = blank()
    for j in range(5, 11):
        for i in range(5, 11):
            pixels[j][i] = NAVY if bound else SILVER
    frame(pixels, BLACK, 5, 5, 10, 10)
    return pixels


def heading(char):
    pixels = blank()
    fill(pixels, SILVER)
    frame(pixels, GREY)
    letter(pixels, char, NAVY)
    return pixels


def page(bound):
    pixels = blank()
    fill(pixels, SILVER if bound else WHITE, 3, 1, 12, 14)
    frame(pixels, GREY if bound else BLACK, 3, 1, 12, 14)
    return pixels


def lines(align, bound):
    pixels = page(bound)
    ink = GREY if bound else BLACK
    for row, length in zip((4, 7, 10), (7, 5, 7)):
        left = {'left': 5, 'center': 8 - length // 2, 'right': 11 - length}[align]
        for i in range(left, left + length):
            pixels[row][i] = ink
    return pixels


def bar(where, bound):
    pixels = page(bound)
    row = {'top': 3, 'middle': 7, 'bottom': 12}[where]
    for i in range(5, 11):
        pixels[row][i] = pixels[row + 1][i] = GREY if bound else BLACK
    return pixels


def dot():
    pixels = blank()
    fill(pixels, BLACK, 6, 6, 9, 9)
    return pixels


def write_bmp(path, pixels):
    rows = b''
    for row in reversed(pixels):
        rows += b''.join(struct.pack('BBB', b, g, r) for (r, g, b) in row)
    header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, 16, 16, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, 'wb') as out:
        out.write(header + info + rows)


RAINBOW = (255, 128, 0)
IMAGES = {
    479: box('off'), 481: box('on'), 480: box('bound'),
    489: blank(), 492: mark(False), 507: mark(True),
    535: glyph('T', False), 536: glyph('T', True), 534: heading('S'),
    526: glyph('X', False), 527: glyph('X', True), 530: glyph('Y', False), 529: glyph('Y', True),
    528: glyph('W', False), 531: glyph('W', True), 532: glyph('H', False), 533: glyph('H', True),
    563: heading('F'), 538: glyph('?', False), 539: glyph('?', True),
    545: glyph('C', False, RAINBOW), 542: glyph('?', False), 541: glyph('C', True, RAINBOW),
    564: glyph('N', False), 568: glyph('N', True), 562: glyph('Z', False), 566: glyph('Z', True),
    560: glyph('B', False), 567: glyph('B', True),
    488: dot(), 476: page(False), 483: page(True),
    494: lines('left', False), 497: lines('left', True), 493: lines('center', False),
    496: lines('center', True), 495: lines('right', False), 498: lines('right', True),
    551: bar('middle', False), 555: bar('middle', True), 552: bar('top', False), 556: bar('top', True),
    553: bar('bottom', False), 554: bar('bottom', True),
    595: glyph('S', False), 598: glyph('S', True), 597: glyph('D', False), 599: glyph('D', True),
    600: glyph('L', False), 594: glyph('L', True), 596: glyph('1', False), 601: glyph('1', True),
    593: glyph('>', False), 602: glyph('>', True), 482: heading('A'), 505: glyph('A', True),
    485: glyph('M', False), 503: glyph('M', True), 486: glyph('U', False), 506: glyph('U', True),
    484: glyph('a', False), 502: glyph('a', True),
    574: glyph('N', False), 575: glyph('N', True), 571: heading('T'), 572: glyph('T', True),
    142: glyph('D', False), 573: glyph('D', True),
}

for number, picture in IMAGES.items():
    write_bmp(os.path.join(HERE, 'bitmap%d.bmp' % number), picture)
