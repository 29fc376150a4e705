#!/usr/bin/env python3
"""Draws the class trees' pictures of features into this folder, each plain and selected: an
attribute, a function, a procedure and a constant, told apart by shape as well as colour (the
shapes are those of the builder's pictograms). 16 x 15, 24-bit, on the green the trees take as
clear. The packages, classes, the Current item and the spare picture are drawn by hand.

Run it again after changing a picture: python3 make_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "app", "res"))

import pictograms  # noqa: E402
from pictures import GREENKEY, Canvas, dib_24bit, write_bmp  # noqa: E402

NAMES = {"attribute": "Attribute", "function": "Function", "procedure": "Procedure", "constant": "Constant"}

for kind, name in NAMES.items():
    for selected, suffix in ((False, ""), (True, "Selected")):
        picture = Canvas(16, 15, GREENKEY)
        picture.paste(pictograms.feature(kind, selected), 0, 0)
        write_bmp(os.path.join(HERE, f"{name}{suffix}.bmp"), dib_24bit(picture, False))
