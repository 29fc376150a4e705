#!/usr/bin/env python3
"""Draws the new-form wizard's feature icons into this folder: 282 attribute, 283 constant, 284
procedure and 285 function, 16 x 16 with a mask, in the shapes of the class trees' pictures.

Run it again after changing a picture: python3 make_feature_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "app", "res"))

import pictograms  # noqa: E402
from pictures import write_icon  # noqa: E402

for number, kind in ((282, "attribute"), (283, "constant"), (284, "procedure"), (285, "function")):
    write_icon(os.path.join(HERE, f"feature{number}.ico"), [pictograms.feature(kind)])
