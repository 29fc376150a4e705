#!/usr/bin/env python3
"""Draws the builder's own pictures into this folder: the project and widget icons 150 to 175,
the feature and instruction icons 290 to 314, the main and instruction tool bars, the splash
bitmap and the tip-of-the-day bulb. Every picture is a lettered glyph in the
sixteen VGA colours (the splash bitmap has a colour table of its own), written as uncompressed
BMP and ICO files.

Run it again after changing a picture: python3 make_images.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, \
    WHITE = range(16)

# A 3 x 5 face for the letters of the small glyphs, one string of three pixels per row.
SMALL = {
    'A': ["010", "101", "111", "101", "101"], 'B': ["110", "101", "110", "101", "110"],
    'C': ["011", "100", "100", "100", "011"], 'D': ["110", "101", "101", "101", "110"],
    'E': ["111", "100", "110", "100", "111"], 'F': ["111", "100", "110", "100", "100"],
    'G': ["011", "100", "101", "101", "011"], 'H': ["101", "101", "111", "101", "101"],
    'I': ["111", "010", "010", "010", "111"], 'K': ["101", "101", "110", "101", "101"],
    'L': ["100", "100", "100", "100", "111"], 'M': ["101", "111", "111", "101", "101"],
    'N': ["110", "101", "101", "101", "101"], 'O': ["010", "101", "101", "101", "010"],
    'P': ["110", "101", "110", "100", "100"], 'R': ["110", "101", "110", "101", "101"],
    'S': ["011", "100", "010", "001", "110"], 'T': ["111", "010", "010", "010", "010"],
    'U': ["101", "101", "101", "101", "111"], 'V': ["101", "101", "101", "101", "010"],
    'W': ["101", "101", "111", "111", "101"], 'X': ["101", "101", "010", "101", "101"],
    'Y': ["101", "101", "010", "010", "010"], 'Z': ["111", "001", "010", "100", "111"],
    '1': ["010", "110", "010", "010", "111"], '2': ["110", "001", "010", "100", "111"],
    '?': ["110", "001", "010", "000", "010"], '#': ["101", "111", "101", "111", "101"],
    '@': ["010", "101", "111", "100", "011"], '-': ["000", "000", "111", "000", "000"],
    '>': ["100", "010", "001", "010", "100"], '.': ["000", "000", "000", "000", "010"],
    ' ': ["000", "000", "000", "000", "000"],
}

# The project-tree icons: image index = icon - 150. (letters, background, letter colour)
PROJECT_ICONS = {
    150: ("TB", TEAL, WHITE), 151: ("CB", NAVY, WHITE), 152: ("AB", WHITE, NAVY), 153: ("12", WHITE, NAVY),
    154: ("FM", BLUE, YELLOW), 155: ("BT", SILVER, BLACK), 156: ("UD", TEAL, WHITE),
    157: ("A", SILVER, NAVY), 158: ("ME", WHITE, NAVY), 159: ("PN", SILVER, BLACK),
    160: ("GB", SILVER, MAROON), 161: ("?", GREY, WHITE), 162: ("P", OLIVE, WHITE),
    163: ("C", PURPLE, WHITE), 164: ("?", RED, WHITE), 165: ("TV", GREEN, WHITE),
    166: ("LB", GREEN, YELLOW), 167: ("CO", GREEN, AQUA), 168: ("LV", GREEN, WHITE),
    169: ("P", GREY, SILVER), 170: ("?", GREY, WHITE), 171: ("P", LIME, BLACK),
    172: ("RB", NAVY, YELLOW), 173: ("TS", TEAL, YELLOW), 174: ("PR", BLUE, LIME),
    175: ("DO", MAROON, WHITE),
}

# The feature and instruction icons: image index = icon - 290.
FEATURE_ICONS = {
    290: ("G", GREY, WHITE), 291: ("M", GREY, YELLOW), 292: ("C", BLUE, WHITE), 293: ("F", BLUE, YELLOW),
    294: ("E", MAROON, WHITE), 295: ("S", PURPLE, WHITE), 296: ("A", SILVER, BLACK),
    297: ("AF", SILVER, BLUE), 298: ("AV", SILVER, MAROON), 299: ("#", OLIVE, WHITE),
    300: ("@", OLIVE, YELLOW), 301: ("CC", NAVY, AQUA), 302: ("IF", RED, WHITE), 303: ("TH", RED, YELLOW),
    304: ("EL", RED, YELLOW), 305: ("EN", RED, SILVER), 306: ("LP", GREEN, WHITE),
    307: ("FR", GREEN, YELLOW), 308: ("UN", GREEN, YELLOW), 309: ("..", GREY, WHITE),
    310: ("RS", PURPLE, YELLOW), 311: ("RT", PURPLE, WHITE), 312: ("--", WHITE, GREEN),
    313: ("C>", NAVY, WHITE), 314: ("SF", TEAL, WHITE),
}

# The main tool bar's buttons, in the order of the tool-bar resource, and the instruction tool bar's.
MAIN_TOOLBAR = [("NW", WHITE, NAVY), ("OP", OLIVE, YELLOW), ("SV", NAVY, WHITE), ("NF", BLUE, YELLOW),
                ("OF", BLUE, WHITE), ("RN", GREEN, WHITE), ("OK", TEAL, WHITE), ("PF", GREY, WHITE),
                ("PB", PURPLE, WHITE), ("?", NAVY, YELLOW)]
INSTRUCTION_TOOLBAR = [FEATURE_ICONS[i] for i in (302, 306, 310, 311, 312, 314)]


def glyph(letters, background, ink, width, height, scale):
    """A rounded tile of the background colour with the letters centred on it; None is clear."""
    pixels = [[None] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            corner = (x in (0, width - 1)) and (y in (0, height - 1))
            if not corner:
                pixels[y][x] = BLACK if x in (0, width - 1) or y in (0, height - 1) else background
    text_width = (len(letters) * 4 - 1) * scale
    left = (width - text_width) // 2
    top = (height - 5 * scale) // 2
    for n, ch in enumerate(letters):
        for row, bits in enumerate(SMALL[ch]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    for i in range(scale):
                        for j in range(scale):
                            pixels[top + row * scale + j][left + (n * 4 + col) * scale + i] = ink
    return pixels


def dib_4bit(pixels, mask_rows):
    """A 4-bit bottom-up DIB (header, VGA table, bits) and, for icons, its AND mask after it."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 4 + 31) // 32 * 4
    bits = b""
    for row in reversed(pixels):
        line = bytearray(stride)
        for x, index in enumerate(row):
            value = index if index is not None else BLACK
            line[x // 2] |= value << (4 if x % 2 == 0 else 0)
        bits += bytes(line)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    shown_height = height * 2 if mask_rows else height
    info = struct.pack("<IiiHHIIiiII", 40, width, shown_height, 1, 4, 0, len(bits), 0, 0, 16, 0)
    if not mask_rows:
        return info + table + bits
    return info + table + bits + and_mask(pixels)


def and_mask(pixels):
    width = len(pixels[0])
    stride = (width + 31) // 32 * 4
    out = b""
    for row in reversed(pixels):
        line = bytearray(stride)
        for x, index in enumerate(row):
            if index is None:
                line[x // 8] |= 0x80 >> (x % 8)
        out += bytes(line)
    return out


def write_icon(path, images):
    """An ICO file of 4-bit images (each a pixel grid with None for clear pixels)."""
    blobs = [dib_4bit(pixels, True) for pixels in images]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for pixels, blob in zip(images, blobs):
        width, height = len(pixels[0]), len(pixels)
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as out:
        out.write(header + entries + b"".join(blobs))


def write_bmp(path, dib):
    offset = 14 + struct.unpack_from("<I", dib)[0] + 4 * struct.unpack_from("<I", dib, 32)[0]
    with open(path, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, offset) + dib)


def strip(tiles, width, height):
    """Tool-bar images side by side on the light grey the tool bar maps to the button face."""
    rows = [[SILVER] * (width * len(tiles)) for _ in range(height)]
    for n, (letters, background, ink) in enumerate(tiles):
        tile = glyph(letters, background, ink, width, height, 1)
        for y in range(height):
            for x in range(width):
                if tile[y][x] is not None:
                    rows[y][n * width + x] = tile[y][x]
    return rows


def bulb():
    """The tip dialog's light bulb, 32 x 32, on white."""
    pixels = [[WHITE] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            if (x - 16) ** 2 + (y - 12) ** 2 <= 81:
                pixels[y][x] = YELLOW if (x - 13) ** 2 + (y - 9) ** 2 > 6 else WHITE
            elif 12 <= x <= 20 and 21 <= y <= 27:
                pixels[y][x] = GREY if y % 2 == 0 else SILVER
    return pixels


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


# The project bar's tab pictures, 18 x 16 on the green that the tabs take as transparent.
TAB_PICTURES = {"tabclasses.bmp": ("CL", NAVY, WHITE), "tabfeatures.bmp": ("FT", TEAL, WHITE)}


def on_green(tile):
    return [[LIME if index is None else index for index in row] for row in tile]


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


def main():
    for icon, (letters, background, ink) in PROJECT_ICONS.items():
        write_icon(os.path.join(HERE, f"icon{icon}.ico"),
                   [glyph(letters, background, ink, 16, 16, 1), glyph(letters, background, ink, 32, 32, 2)])
    for icon, (letters, background, ink) in FEATURE_ICONS.items():
        write_icon(os.path.join(HERE, f"icon{icon}.ico"), [glyph(letters, background, ink, 16, 16, 1)])
    write_icon(os.path.join(HERE, "mainframe.ico"),
               [glyph("ZV", NAVY, YELLOW, 16, 16, 1), glyph("ZV", NAVY, YELLOW, 32, 32, 2)])
    write_icon(os.path.join(HERE, "document.ico"),
               [glyph("ZF", WHITE, NAVY, 16, 16, 1), glyph("ZF", WHITE, NAVY, 32, 32, 2)])
    write_bmp(os.path.join(HERE, "maintoolbar.bmp"), dib_4bit(strip(MAIN_TOOLBAR, 16, 15), False))
    write_bmp(os.path.join(HERE, "instructions.bmp"), dib_4bit(strip(INSTRUCTION_TOOLBAR, 16, 15), False))
    write_bmp(os.path.join(HERE, "tipbulb.bmp"), dib_4bit(bulb(), False))
    splash(os.path.join(HERE, "splash.bmp"))
    for name, (letters, background, ink) in TAB_PICTURES.items():
        write_bmp(os.path.join(HERE, name), dib_4bit(on_green(glyph(letters, background, ink, 18, 16, 1)), False))
    write_cursor(os.path.join(HERE, "splitvertical.cur"), split_cursor(True))
    write_cursor(os.path.join(HERE, "splithorizontal.cur"), split_cursor(False))
    write_cursor(os.path.join(HERE, "menudrag.cur"), menu_drag_cursor())


if __name__ == "__main__":
    main()
