#!/usr/bin/env python3
"""Draws the builder's own pictures into this folder: the project and widget icons 150 to 175
(16 x 16, 20 x 16 for the project tree and the forms list, 32 x 32), the feature and instruction
icons 290 to 314, the main and instruction tool bars, the project bar's tab pictures, the
program's and the document's icons, the tip-of-the-day bulb, the splash bitmap and the cursors.
The pictograms themselves are in pictograms.py; icons are 24-bit with a mask, the tool bars
8-bit on the light grey that the tool bar maps to the button face, the tabs 24-bit on the green
the tab control takes as clear.

Run it again after changing a picture: python3 make_images.py
"""
import os
import struct

import pictograms as p
from pictures import (BLACK, FACE, GOLD, GREENKEY, SHADOW, WHITE, YELLOW, Canvas, dib_24bit, dib_8bit,
                      write_bmp, write_icon)

HERE = os.path.dirname(os.path.abspath(__file__))

# The project-tree icons: image index = icon - 150; 161 and 170 stand for no kind.
PROJECT_ICONS = {
    150: p.trackbar, 151: p.check_box, 152: lambda: p.edit_field("ab"), 153: lambda: p.edit_field("12"),
    154: p.form_window, 155: p.button, 156: p.up_down, 157: p.label, 158: p.memo, 159: p.panel,
    160: p.group_box, 161: p.unknown, 162: lambda: p.resource_file(False), 163: p.class_box,
    164: p.unknown, 165: p.tree_view, 166: p.list_box, 167: p.combo_box, 168: p.list_view,
    169: p.closed_folder, 170: p.unknown, 171: lambda: p.resource_file(True), 172: p.radio_button,
    173: p.tabs, 174: p.progress, 175: p.displayable_object,
}

# The event trees' icons: image index = icon - 290.
FEATURE_ICONS = {
    290: p.category_general, 291: p.category_mouse, 292: p.call, 293: p.function_call, 294: p.event,
    295: p.category_state, 296: lambda: p.argument('none'), 297: lambda: p.argument('call'),
    298: lambda: p.argument('literal'), 299: p.anchor, 300: p.reference, 301: p.chained_call_inside,
    302: p.branch, 303: lambda: p.branch_part('then'), 304: lambda: p.branch_part('else'),
    305: lambda: p.branch_part('end'), 306: p.loop, 307: p.loop_from, 308: p.loop_until, 309: p.part,
    310: p.rescue, 311: p.retry, 312: p.comment, 313: p.chained_call_below, 314: p.set_focus,
}

# The main tool bar's buttons, in the order of the tool-bar resource, and the instruction tool bar's.
MAIN_TOOLBAR = [p.new_page, p.open_file, p.save_disk, p.new_form, p.open_form, p.run, p.self_check,
                p.preferences, p.properties_bar, p.about]
INSTRUCTION_TOOLBAR = [lambda icon=icon: p.toolbar_instruction(FEATURE_ICONS[icon]())
                       for icon in (302, 306, 310, 311, 312, 314)]


def strip(pictures, width, height):
    """Tool-bar images side by side on the light grey the tool bar maps to the button face."""
    row = Canvas(width * len(pictures), height, FACE)
    for n, draw in enumerate(pictures):
        row.paste(draw(), n * width, 0)
    return row


def program_icon():
    """The designer: a form with a pencil over it."""
    c = p.form_window()
    c.line(6, 15, 15, 6, GOLD)
    c.line(7, 15, 15, 7, YELLOW)
    c.line(6, 14, 14, 6, YELLOW)
    c.put(6, 15, BLACK)
    return c


def document_icon():
    """A resource file: a page holding a form."""
    c = p.new_page()
    framed = Canvas(16, 16)
    framed.paste(c, 0, 1)
    p.small_form(framed, 4, 6, 11, 13)
    return framed


def tab_picture(draw):
    return draw().widened(18).on(GREENKEY)


def features_picture():
    """The features of a class: a procedure, a function and an attribute."""
    c = Canvas(16, 16)
    p.procedure_shape(c, 1, 1, 7)
    p.function_shape(c, 11.5, 4.5, 4)
    c.disc(7.5, 11.5, 3.6, p.TEAL)
    return c


def bulb():
    """The tip dialog's light bulb, 32 x 32, on white."""
    c = Canvas(32, 32, WHITE)
    c.disc(16, 12, 9.3, BLACK)
    c.disc(16, 12, 8.4, YELLOW)
    c.disc(13, 9, 2.6, WHITE)
    c.fill(12, 20, 20, 21, YELLOW)
    for y in range(22, 29):
        c.hline(12, 20, y, SHADOW if y % 2 == 0 else FACE)
    c.hline(14, 18, 29, BLACK)
    return c


# A 5 x 7 face for the splash title.
LARGE = {
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'V': ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '.': ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ' ': ["00000"] * 7,
}


def splash(path):
    """Bitmap 412: 400 x 240, 8 bits per pixel: a blue ramp, the title in white, the version in gold."""
    width, height = 400, 240
    palette = [(10 + i // 4, 30 + i // 3, 90 + i // 2) for i in range(128)] + \
        [(255, 255, 255)] * 64 + [(230, 190, 60)] * 64
    title = letters_at("ZORVEL", 40, 60, 8, 8) | letters_at("BUILDER", 40, 130, 5, 5)
    version = letters_at("3.0", 300, 190, 3, 3)
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            if (x, y) in title:
                row.append(128)
            elif (x, y) in version:
                row.append(192)
            else:
                row.append(min(127, (x + y) * 127 // (width + height)))
        rows.append(bytes(row))
    stride = (width + 3) // 4 * 4
    bits = b"".join(row + b"\0" * (stride - width) for row in reversed(rows))
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(bits), 0, 0, 256, 0)
    write_bmp(path, info + table + bits)


def letters_at(text, left, top, scale, spacing):
    cells = set()
    for n, ch in enumerate(text):
        for row, bits in enumerate(LARGE[ch]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    x0 = left + n * (5 * scale + spacing) + col * scale
                    cells.update((x0 + i, top + row * scale + j) for i in range(scale) for j in range(scale))
    return cells


def split_cursor(vertical):
    """A 32 x 32 double arrow across two bars: left-right for the vertical splitter, up-down for
    the horizontal one, as a set of (x, y) cells around the hot spot in the middle."""
    ink = {(x, 0) for x in range(-8, 9)}
    for step in range(1, 4):
        ink.update({(-8 + step, step), (-8 + step, -step), (8 - step, step), (8 - step, -step)})
    ink.update({(x, y) for x in (-1, 1) for y in range(-6, 7)})
    return {(16 + x, 16 + y) if vertical else (16 + y, 16 + x) for x, y in ink}


def menu_drag_cursor():
    """A 32 x 32 arrow with its tip on the hot spot in the middle, carrying a small menu entry: a
    framed bar below and right of the tip."""
    ink = set()
    for y in range(0, 12):
        ink.update({(16, 16 + y), (16 + min(y, 7), 16 + y)})
    ink.update({(16 + x, 27) for x in range(0, 4)})
    for x in range(20, 31):
        ink.update({(x, 22), (x, 29)})
    for y in range(22, 30):
        ink.update({(20, y), (30, y)})
    ink.update({(x, 25) for x in range(22, 29)})
    return ink


def write_cursor(path, cells):
    """A CUR file of one 1-bit 32 x 32 image: black cells, the rest clear; hot spot (16, 16)."""
    size = 32
    stride = 4
    xor, mask = b"", b""
    for y in reversed(range(size)):
        xline, mline = bytearray(stride), bytearray(b"\xff" * stride)
        for x in range(size):
            if (x, y) in cells:
                mline[x // 8] &= ~(0x80 >> (x % 8)) & 0xFF
        xor += bytes(xline)
        mask += bytes(mline)
    table = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    blob = info + table + xor + mask
    header = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 2, 0, 16, 16, len(blob), 6 + 16)
    with open(path, "wb") as out:
        out.write(header + entry + blob)



def icon_sizes(picture):
    return [picture, picture.widened(20), picture.doubled()]


def main():
    for icon, draw in PROJECT_ICONS.items():
        write_icon(os.path.join(HERE, f"icon{icon}.ico"), icon_sizes(draw()))
    for icon, draw in FEATURE_ICONS.items():
        write_icon(os.path.join(HERE, f"icon{icon}.ico"), [draw()])
    write_icon(os.path.join(HERE, "mainframe.ico"), [program_icon(), program_icon().doubled()])
    write_icon(os.path.join(HERE, "document.ico"), [document_icon(), document_icon().doubled()])
    write_bmp(os.path.join(HERE, "maintoolbar.bmp"), dib_8bit(strip(MAIN_TOOLBAR, 16, 15)))
    write_bmp(os.path.join(HERE, "instructions.bmp"), dib_8bit(strip(INSTRUCTION_TOOLBAR, 16, 15)))
    write_bmp(os.path.join(HERE, "tipbulb.bmp"), dib_24bit(bulb(), False))
    splash(os.path.join(HERE, "splash.bmp"))
    write_bmp(os.path.join(HERE, "tabclasses.bmp"), dib_24bit(tab_picture(p.class_box), False))
    write_bmp(os.path.join(HERE, "tabfeatures.bmp"), dib_24bit(tab_picture(features_picture), False))
    write_cursor(os.path.join(HERE, "splitvertical.cur"), split_cursor(True))
    write_cursor(os.path.join(HERE, "splithorizontal.cur"), split_cursor(False))
    write_cursor(os.path.join(HERE, "menudrag.cur"), menu_drag_cursor())


if __name__ == "__main__":
    main()
