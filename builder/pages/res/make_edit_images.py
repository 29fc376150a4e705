#!/usr/bin/env python3
"""Draws the tree images of the edit pages into this folder, in the manner of make_images.py
(whose helpers it uses): the arrows of the text limitation, the crosses, the range signs and the
digits of the number bases; each "grey" picture is the bound or unavailable one.

Run it again after changing a picture: python3 make_edit_images.py
"""
import os

import make_images as base

RED = (200, 0, 0)
SMALL = {
    '0': ["111", "101", "101", "101", "111"], '1': ["010", "110", "010", "010", "111"],
    '2': ["111", "001", "111", "100", "111"], '6': ["111", "100", "111", "101", "111"],
    '8': ["111", "101", "111", "101", "111"], 'x': ["000", "101", "010", "101", "000"],
}


def ink(bound):
    return base.GREY if bound else base.BLACK


def digits(text, bound, small_x=False):
    pixels = base.blank()
    base.fill(pixels, base.SILVER if bound else base.WHITE)
    base.frame(pixels, ink(bound))
    x = 8 - 2 * len(text) + (0 if len(text) > 1 else 1)
    for char in text:
        for row, bits in enumerate(SMALL[char]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    pixels[4 + row][x + col] = ink(bound)
        x += 4
    if small_x:
        for row, bits in enumerate(SMALL['x']):
            for col, bit in enumerate(bits):
                if bit == '1':
                    pixels[9 + row][10 + col] = RED if not bound else base.GREY
    return pixels


def double_arrow():
    pixels = base.blank()
    for x in range(2, 14):
        pixels[7][x] = base.BLACK
    for d in range(1, 4):
        pixels[7 - d][2 + d] = pixels[7 + d][2 + d] = base.BLACK
        pixels[7 - d][13 - d] = pixels[7 + d][13 - d] = base.BLACK
    return pixels


def jump_arrow(bound):
    pixels = base.blank()
    colour = ink(bound) if bound else (0, 0, 160)
    for y in range(4, 11):
        pixels[y][3] = colour
    for x in range(3, 13):
        pixels[4][x] = colour
    for d in range(1, 4):
        pixels[4 - d][12 - d] = pixels[4 + d][12 - d] = colour
    for x in range(3, 8):
        pixels[11][x] = colour
    return pixels


def cross(bound):
    pixels = base.blank()
    colour = base.GREY if bound else RED
    for i in range(3, 12):
        for x in (i, i + 1):
            pixels[i][x] = pixels[i][15 - x] = colour
    return pixels


def bound_sign(kind, bound):
    """Min: a bar with an arrow pointing down to it; max: the same upwards; range: both bars."""
    pixels = base.blank()
    base.fill(pixels, base.SILVER if bound else base.WHITE)
    base.frame(pixels, ink(bound))
    colour = ink(bound)
    if kind in ('min', 'range'):
        for x in range(4, 12):
            pixels[12][x] = colour
    if kind in ('max', 'range'):
        for x in range(4, 12):
            pixels[3][x] = colour
    if kind == 'min':
        for y in range(3, 11):
            pixels[y][7] = pixels[y][8] = colour
        for d in range(1, 3):
            pixels[10 - d][7 - d] = pixels[10 - d][8 + d] = colour
    if kind == 'max':
        for y in range(5, 13):
            pixels[y][7] = pixels[y][8] = colour
        for d in range(1, 3):
            pixels[5 + d][7 - d] = pixels[5 + d][8 + d] = colour
    if kind == 'range':
        for y in range(5, 11):
            pixels[y][7] = pixels[y][8] = colour
    return pixels


IMAGES = {
    500: double_arrow(), 499: jump_arrow(False), 508: jump_arrow(True), 501: cross(False), 509: cross(True),
    510: bound_sign('range', False), 522: bound_sign('min', False), 523: bound_sign('min', True),
    524: bound_sign('max', False), 525: bound_sign('max', True),
    511: digits('10', False), 519: digits('10', True), 513: digits('2', False), 518: digits('2', True),
    514: digits('8', False), 521: digits('8', True), 512: digits('16', False), 520: digits('16', True),
    516: digits('10', False, True), 517: digits('10', True, True),
}

HERE = os.path.dirname(os.path.abspath(__file__))
for number, picture in IMAGES.items():
    base.write_bmp(os.path.join(HERE, 'bitmap%d.bmp' % number), picture)
