#!/usr/bin/env python3
"""Draws the property pages' tree images into this folder: the on/off boxes, the option marks,
the unbound and bound question marks, and a pictogram per property: the title bar, the position
and size arrows, the font's letters, the colour swatches, the form's number and types, the text
case, and the combo box's kinds. A bound (or unavailable) property shows its picture greyed.
Pure green is the masked background. Written as 16 x 16, 24-bit BMP.

Run it again after changing a picture: python3 make_images.py
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "app", "res"))

import pictograms as p  # noqa: E402
from pictures import Canvas, arrow_head  # noqa: E402

MASK = (0, 255, 0)
BLACK, WHITE, NAVY, GREY, SILVER = (0, 0, 0), (255, 255, 255), (0, 0, 128), (128, 128, 128), (192, 192, 192)
RED = (210, 20, 20)

# Letters drawn 5 pixels wide and 7 high: '#' ink, '+' the bold's second stroke.
LETTERS = {
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'B': ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    'a': [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    'b': ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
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


def greyed(colour):
    """The colour as a bound property shows it: a grey of its lightness, lifted toward silver."""
    if colour == MASK:
        return MASK
    light = (colour[0] * 3 + colour[1] * 6 + colour[2]) // 10
    return (96 + light * 5 // 8,) * 3


def pixels_of(canvas, bound):
    rows = [[MASK if colour is None else colour for colour in row] for row in canvas.rows]
    return [[greyed(colour) for colour in row] for row in rows] if bound else rows


def letters(c, text, left, top, colour, bold=False):
    for n, ch in enumerate(text):
        for row, bits in enumerate(LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == '#':
                    c.put(left + 6 * n + col, top + row, colour)
                    if bold:
                        c.put(left + 6 * n + col + 1, top + row, colour)


def on_page(draw):
    c = Canvas(16, 16)
    c.box(1, 0, 14, 15, BLACK, WHITE)
    draw(c)
    return c


def title():
    """A window's title bar with its caption."""
    c = Canvas(16, 16)
    c.box(0, 2, 15, 13, BLACK, SILVER)
    c.fill(1, 3, 14, 7, NAVY)
    c.hline(3, 10, 5, WHITE)
    return c


def size_heading():
    """A window with the diagonal arrow that sizes it."""
    c = Canvas(16, 16)
    c.box(0, 0, 11, 11, GREY, WHITE)
    c.line(4, 4, 14, 14, BLACK)
    c.line(4, 5, 13, 14, BLACK)
    c.fill(4, 4, 7, 4, BLACK), c.fill(4, 4, 4, 7, BLACK)
    c.fill(11, 14, 14, 14, BLACK), c.fill(14, 11, 14, 14, BLACK)
    return c


def position(axis):
    """X: the distance from the left edge to the widget; Y: from the top edge."""
    c = Canvas(16, 16)
    if axis == 'x':
        c.vline(0, 0, 15, BLACK)
        c.box(10, 4, 15, 11, BLACK, p.SKY)
        c.hline(1, 8, 7, BLACK), c.hline(1, 8, 8, BLACK)
        arrow_head(c, 9, 7, 'right', 3, BLACK), arrow_head(c, 9, 8, 'right', 3, BLACK)
    else:
        c.hline(0, 15, 0, BLACK)
        c.box(4, 10, 11, 15, BLACK, p.SKY)
        c.vline(7, 1, 8, BLACK), c.vline(8, 1, 8, BLACK)
        arrow_head(c, 7, 9, 'down', 3, BLACK), arrow_head(c, 8, 9, 'down', 3, BLACK)
    return c


def extent(axis):
    """Width: a double arrow between two upright bars; height: between two lying ones."""
    c = Canvas(16, 16)
    if axis == 'x':
        c.vline(0, 2, 13, BLACK), c.vline(15, 2, 13, BLACK)
        c.hline(2, 13, 7, BLACK), c.hline(2, 13, 8, BLACK)
        for y in (7, 8):
            arrow_head(c, 1, y, 'left', 3, BLACK), arrow_head(c, 14, y, 'right', 3, BLACK)
    else:
        c.hline(2, 13, 0, BLACK), c.hline(2, 13, 15, BLACK)
        c.vline(7, 2, 13, BLACK), c.vline(8, 2, 13, BLACK)
        for x in (7, 8):
            arrow_head(c, x, 1, 'up', 3, BLACK), arrow_head(c, x, 14, 'down', 3, BLACK)
    return c


def font_heading():
    c = Canvas(16, 16)
    letters(c, "A", 0, 4, NAVY, bold=True)
    letters(c, "a", 8, 4, (150, 0, 0))
    c.hline(0, 15, 13, GREY)
    return c


def font_name():
    """A sample of the typeface, underlined."""
    def sample(c):
        letters(c, "Ab", 3, 3, BLACK)
        c.hline(3, 12, 12, GREY)
    return on_page(sample)


def font_size():
    """A small and a large letter."""
    c = Canvas(16, 16)
    c.pattern(0, 9, [".#.", "#.#", "###", "#.#"], {'#': BLACK})
    letters(c, "A", 5, 4, BLACK, bold=True)
    arrow_head(c, 13, 0, 'up', 3, RED)
    c.vline(13, 1, 4, RED)
    return c


def font_style():
    """Bold: the letter B drawn thick."""
    c = Canvas(16, 16)
    letters(c, "B", 3, 4, BLACK, bold=True)
    c.hline(2, 13, 13, BLACK)
    return c


def colour():
    c = Canvas(16, 16)
    c.box(1, 1, 14, 14, BLACK, WHITE)
    for (left, top), swatch in zip(((3, 3), (8, 3), (3, 8), (8, 8)),
                                   ((220, 30, 30), (30, 170, 40), (40, 80, 220), (250, 210, 40))):
        c.box(left, top, left + 4, top + 4, GREY, swatch)
    return c


def question_mark(colour_of_mark):
    c = Canvas(16, 16)
    p.question_mark(c, 4, 3, colour_of_mark)
    return c


def number():
    c = Canvas(16, 16)
    c.pattern(2, 2, ["...#..#...", "...#..#...", "##########", "..#..#....", "..#..#....", "##########",
                     ".#..#.....", ".#..#....."], {'#': NAVY})
    return c


def window_types():
    """Windows of several kinds, one behind the other."""
    c = Canvas(16, 16)
    c.box(5, 0, 15, 9, BLACK, SILVER)
    c.fill(6, 1, 14, 2, GREY)
    c.box(0, 5, 10, 15, BLACK, SILVER)
    c.fill(1, 6, 9, 7, NAVY)
    return c


def window_type():
    c = Canvas(16, 16)
    c.box(1, 2, 14, 13, BLACK, SILVER)
    c.fill(2, 3, 13, 5, NAVY)
    c.box(11, 3, 12, 4, BLACK, SILVER)
    c.raised(8, 9, 12, 11)
    return c


def case(text):
    return on_page(lambda c: letters(c, text, 2 if len(text) > 1 else 5, 4, BLACK))


def combo(kind):
    """simple: a field over its open list; drop-down: a field with its arrow button; drop-down
    list: the same with the field highlighted, since only the list's items can be chosen."""
    c = Canvas(16, 16)
    c.box(0, 1, 15, 6, BLACK, NAVY if kind == 'list' else WHITE)
    c.hline(2, 8, 3, WHITE if kind == 'list' else BLACK), c.hline(2, 8, 4, WHITE if kind == 'list' else BLACK)
    if kind == 'simple':
        c.box(0, 7, 15, 15, BLACK, WHITE)
        for y in (9, 11, 13):
            c.hline(2, 10, y, GREY)
    else:
        c.raised(10, 1, 15, 6, SILVER)
        arrow_head(c, 12, 4, 'down', 2, BLACK)
        arrow_head(c, 13, 4, 'down', 2, BLACK)
    return c


def list_index():
    """The positions of a list's items."""
    c = Canvas(16, 16)
    c.box(2, 0, 13, 15, BLACK, WHITE)
    for n, digit in enumerate("123"):
        p.text(c, digit, 4, 2 + 5 * n - (1 if n else 0), NAVY)
        c.hline(8, 11, 4 + 5 * n - (1 if n else 0), GREY)
    return c


def list_item():
    """An arrow pointing at one item of a list."""
    c = Canvas(16, 16)
    c.box(6, 0, 15, 15, BLACK, WHITE)
    for y in (3, 11):
        c.hline(8, 13, y, GREY)
    c.fill(7, 6, 14, 9, NAVY)
    c.hline(8, 12, 7, WHITE), c.hline(8, 12, 8, WHITE)
    c.fill(0, 7, 3, 8, RED)
    arrow_head(c, 5, 7, 'right', 2, RED), arrow_head(c, 5, 8, 'right', 2, RED)
    return c


def option(chosen):
    """The mark of a choice's options: a round button, dotted when chosen."""
    c = Canvas(16, 16)
    c.disc(7.5, 7.5, 5.3, GREY)
    c.disc(7.5, 7.5, 4.4, WHITE)
    if chosen:
        c.disc(7.5, 7.5, 2.2, BLACK)
    return c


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


def write_bmp(path, pixels):
    rows = b''
    for row in reversed(pixels):
        rows += b''.join(struct.pack('BBB', b, g, r) for (r, g, b) in row)
    header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, 16, 16, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, 'wb') as out:
        out.write(header + info + rows)


# A property's picture, unbound and bound: (unbound bitmap, bound bitmap, drawing).
PROPERTIES = [
    (535, 536, title), (526, 527, lambda: position('x')), (530, 529, lambda: position('y')),
    (528, 531, lambda: extent('x')), (532, 533, lambda: extent('y')), (538, 539, lambda: question_mark(NAVY)),
    (545, 541, colour), (564, 568, font_name), (562, 566, font_size), (560, 567, font_style),
    (595, 598, lambda: combo('simple')), (597, 599, lambda: combo('drop')), (600, 594, lambda: combo('list')),
    (596, 601, list_index), (593, 602, list_item), (482, 505, lambda: case("A")), (485, 503, lambda: case("Aa")),
    (486, 506, lambda: case("AB")), (484, 502, lambda: case("ab")), (574, 575, number), (142, 573, window_type),
    (571, 572, window_types),
]
# Headings and marks that have no bound picture.
PLAIN = {534: size_heading, 563: font_heading, 542: lambda: question_mark(NAVY), 488: lambda: option(True),
         489: lambda: option(False), 492: lambda: question_mark(RED), 507: lambda: question_mark(GREY)}

IMAGES = {
    479: box('off'), 481: box('on'), 480: box('bound'),
    476: page(False), 483: page(True),
    494: lines('left', False), 497: lines('left', True), 493: lines('center', False),
    496: lines('center', True), 495: lines('right', False), 498: lines('right', True),
    551: bar('middle', False), 555: bar('middle', True), 552: bar('top', False), 556: bar('top', True),
    553: bar('bottom', False), 554: bar('bottom', True),
}
for unbound, bound, draw in PROPERTIES:
    IMAGES[unbound], IMAGES[bound] = pixels_of(draw(), False), pixels_of(draw(), True)
for number_, draw in PLAIN.items():
    IMAGES[number_] = pixels_of(draw(), False)

if __name__ == '__main__':
    for number_, picture in IMAGES.items():
        write_bmp(os.path.join(HERE, 'bitmap%d.bmp' % number_), picture)
