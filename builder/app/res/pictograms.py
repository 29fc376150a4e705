"""The builder's pictograms, each drawn on a clear 16 x 16 canvas: the widget kinds as small
pictures of the control itself, the resource projects and classes, the items of the event trees
and the instructions, and the tool bars' commands. Kinds that a tree tells apart differ in shape
as well as in colour."""
from pictures import (BLACK, BLUE, CREAM, DARK, DEEPGREEN, DEEPRED, FACE, FOLDER, FOLDERDARK, GOLD, GREEN,
                      LIGHT, MAGENTA, NAVY, ORANGE, PURPLE, RED, SHADOW, SKY, TEAL, WHITE, YELLOW, Canvas,
                      arrow_head)

# A 3 x 5 face for the few characters the controls show.
FACE3 = {
    'a': ["000", "110", "011", "101", "111"], 'b': ["100", "100", "110", "101", "110"],
    '1': ["010", "110", "010", "010", "111"], '2': ["110", "001", "010", "100", "111"],
    '3': ["110", "001", "010", "001", "110"], '.': ["000", "000", "000", "000", "010"],
}


def text(canvas, chars, left, top, colour):
    for n, ch in enumerate(chars):
        for row, bits in enumerate(FACE3[ch]):
            for col, bit in enumerate(bits):
                if bit == '1':
                    canvas.put(left + 4 * n + col, top + row, colour)


def caret(canvas, x, top, bottom):
    canvas.vline(x, top, bottom, BLACK)


def scroll_bar(canvas, left, top, bottom):
    """A vertical scroll bar three pixels wide with its arrows' buttons."""
    canvas.fill(left, top, left + 2, bottom, LIGHT)
    canvas.vline(left - 1, top, bottom, SHADOW)
    canvas.put(left + 1, top + 1, BLACK)
    canvas.put(left + 1, bottom - 1, BLACK)
    canvas.fill(left, top + 4, left + 2, top + 6, SHADOW)


def text_lines(canvas, left, right, rows, colour=SHADOW):
    for y, length in rows:
        canvas.hline(left, min(right, left + length - 1), y, colour)


# Widget kinds ------------------------------------------------------------------------------------

def button():
    c = Canvas(16, 16)
    c.raised(0, 3, 15, 12)
    text_lines(c, 4, 11, [(7, 8), (8, 8)], BLACK)
    return c


def check_box():
    c = Canvas(16, 16)
    c.sunken(1, 1, 14, 14)
    for x, y in [(4, 7), (5, 8), (6, 9), (7, 8), (8, 7), (9, 6), (10, 5), (11, 4)]:
        c.vline(x, y, y + 2, BLACK)
    return c


def radio_button():
    c = Canvas(16, 16)
    c.disc(7.5, 7.5, 7.2, SHADOW)
    c.disc(7.5, 7.5, 6.2, BLACK)
    c.disc(7.5, 7.5, 5.2, WHITE)
    c.disc(7.5, 7.5, 2.3, BLACK)
    return c


def edit_field(chars):
    c = Canvas(16, 16)
    c.sunken(0, 3, 15, 12)
    text(c, chars, 3, 5, BLACK)
    caret(c, 3 + 4 * len(chars), 4, 11)
    return c


def memo():
    c = Canvas(16, 16)
    c.sunken(0, 0, 15, 15)
    text_lines(c, 3, 10, [(4, 8), (6, 6), (8, 8), (10, 7), (12, 4)], BLACK)
    scroll_bar(c, 12, 2, 14)
    return c


def label():
    c = Canvas(16, 16)
    c.polygon([(1, 15), (6, 1), (9, 1), (14, 15), (11, 15), (9.6, 11), (5.4, 11), (4, 15)], NAVY)
    c.polygon([(6.4, 8), (7.5, 4.2), (8.6, 8)], None)
    c.fill(7, 5, 8, 7, None)
    c.put(6, 7, None), c.put(9, 7, None)
    return c


def panel():
    c = Canvas(16, 16)
    c.raised(0, 1, 15, 14)
    c.frame(3, 4, 12, 11, SHADOW)
    c.hline(4, 12, 12, WHITE)
    c.vline(13, 4, 12, WHITE)
    return c


def group_box():
    c = Canvas(16, 16)
    c.frame(1, 5, 15, 15, WHITE)
    c.frame(0, 4, 14, 14, SHADOW)
    c.fill(2, 2, 10, 6, None)
    text(c, "ab", 3, 2, NAVY)
    return c


def tree_view():
    c = Canvas(16, 16)
    c.sunken(0, 0, 15, 15)
    for y in range(4, 13, 2):
        c.put(4, y, SHADOW)
    for x, y in ((6, 7), (6, 11), (10, 9)):
        for i in range(4 if x == 6 else 8, x, 2):
            c.put(i, y, SHADOW)
    c.vline(8, 8, 9, SHADOW)
    c.box(3, 2, 5, 4, DARK, FOLDER)
    c.box(6, 6, 9, 8, DARK, FOLDER)
    c.box(10, 8, 13, 10, DARK, WHITE)
    c.box(6, 10, 9, 12, DARK, WHITE)
    return c


def list_box():
    c = Canvas(16, 16)
    c.sunken(0, 0, 15, 15)
    text_lines(c, 3, 10, [(4, 7), (10, 6), (13, 7)], BLACK)
    c.fill(2, 6, 11, 8, NAVY)
    c.hline(3, 9, 7, WHITE)
    scroll_bar(c, 12, 2, 14)
    return c


def combo_box():
    c = Canvas(16, 16)
    c.sunken(0, 3, 15, 12)
    text_lines(c, 3, 8, [(7, 6), (8, 6)], BLACK)
    c.raised(10, 5, 14, 10)
    arrow_head(c, 12, 8, 'down', 2, BLACK)
    return c


def list_view():
    c = Canvas(16, 16)
    c.sunken(0, 0, 15, 15)
    c.fill(2, 2, 14, 4, FACE)
    c.hline(2, 14, 5, SHADOW)
    c.vline(7, 2, 4, SHADOW)
    for y in (7, 10, 13):
        c.box(3, y - 1, 4, y, BLUE, SKY)
        text_lines(c, 6, 13, [(y, 3)], BLACK)
        text_lines(c, 9, 13, [(y, 4)], SHADOW)
    return c


def tabs():
    """A tab strip: the chosen tab joined to its page, two more behind it."""
    c = Canvas(16, 16)
    for left in (10, 5):
        c.box(left, 2, left + 5, 6, DARK, LIGHT)
    c.box(0, 6, 15, 15, BLACK, FACE)
    c.box(0, 0, 5, 6, BLACK, FACE)
    c.hline(1, 4, 6, FACE)
    c.hline(1, 4, 1, WHITE)
    c.vline(1, 1, 14, WHITE)
    c.hline(6, 14, 7, WHITE)
    text_lines(c, 3, 12, [(10, 9), (13, 6)], SHADOW)
    return c


def progress():
    c = Canvas(16, 16)
    c.sunken(0, 4, 15, 11)
    for left in (3, 6, 9):
        c.fill(left, 6, left + 1, 9, GREEN)
    return c


def trackbar():
    c = Canvas(16, 16)
    c.sunken(1, 5, 14, 7, WHITE)
    for x in (1, 4, 7, 10, 14):
        c.vline(x, 13, 14, BLACK)
    c.polygon([(5, 2), (10, 2), (10, 9), (7.5, 11.5), (5, 9)], FACE, BLACK)
    c.vline(6, 3, 9, WHITE)
    return c


def up_down():
    c = Canvas(16, 16)
    c.raised(3, 0, 12, 7)
    c.raised(3, 8, 12, 15)
    arrow_head(c, 7, 2, 'up', 3, BLACK)
    arrow_head(c, 7, 12, 'down', 3, BLACK)
    c.hline(8, 9, 4, BLACK), c.hline(8, 9, 3, BLACK), c.put(8, 2, BLACK)
    c.hline(8, 9, 10, BLACK), c.hline(8, 9, 11, BLACK), c.put(8, 12, BLACK)
    return c


def form_window():
    c = Canvas(16, 16)
    c.box(0, 1, 15, 14, BLACK, FACE)
    c.fill(1, 2, 14, 4, NAVY)
    c.box(11, 2, 13, 4, BLACK, FACE)
    c.hline(2, 6, 3, WHITE)
    c.sunken(3, 7, 12, 10)
    return c


def displayable_object():
    c = Canvas(16, 16)
    c.box(0, 0, 15, 15, BLACK, WHITE)
    c.disc(5, 5.5, 3.6, RED)
    c.polygon([(7, 14), (11, 6), (15, 14)], BLUE)
    c.fill(2, 10, 6, 13, YELLOW)
    c.frame(2, 10, 6, 13, GOLD)
    return c


def unknown():
    c = Canvas(16, 16)
    for i in range(0, 16, 2):
        for x, y in ((i, 0), (i, 15), (0, i), (15, i)):
            c.put(x, y, SHADOW)
    question_mark(c, 4, 2, NAVY)
    return c


def question_mark(c, left, top, colour):
    c.pattern(left, top, ["..XXXX..", ".XX..XX.", ".XX..XX.", "....XX..", "...XX...", "...XX...",
                          "........", "...XX...", "...XX..."], {'X': colour})


# Resource projects and classes -------------------------------------------------------------------

def closed_folder():
    c = Canvas(16, 16)
    c.box(0, 3, 6, 5, FOLDERDARK, FOLDER)
    c.box(0, 4, 15, 14, FOLDERDARK, FOLDER)
    c.hline(1, 14, 5, YELLOW)
    return c


def open_folder():
    c = Canvas(16, 16)
    c.box(0, 2, 6, 4, FOLDERDARK, FOLDER)
    c.box(0, 3, 13, 14, FOLDERDARK, FOLDER)
    c.box(2, 5, 11, 8, SHADOW, WHITE)
    c.polygon([(0, 14), (3, 7), (16, 7), (13, 14)], YELLOW, FOLDERDARK)
    return c


def resource_file(current):
    """An open resource file: an open folder holding a form; the current one's form is active."""
    c = open_folder()
    c.box(3, 4, 11, 9, BLACK, FACE)
    c.hline(4, 10, 5, NAVY if current else SHADOW)
    if current:
        c.polygon([(9, 10), (15, 13), (9, 16)], RED, DEEPRED)
    return c


def class_box():
    """A class as it is drawn in a diagram: its name above its features."""
    c = Canvas(16, 16)
    c.box(1, 1, 14, 14, BLACK, WHITE)
    c.fill(2, 2, 13, 5, TEAL)
    c.hline(4, 11, 3, WHITE)
    c.hline(1, 14, 6, BLACK)
    c.hline(1, 14, 10, BLACK)
    text_lines(c, 3, 12, [(8, 7), (12, 8)], SHADOW)
    return c


# Event trees -------------------------------------------------------------------------------------

def lightning(c, dx=0, dy=0):
    c.polygon([(9 + dx, 0 + dy), (3 + dx, 9 + dy), (7 + dx, 9 + dy), (5 + dx, 16 + dy), (13 + dx, 6 + dy),
               (8.5 + dx, 6 + dy), (11 + dx, 0 + dy)], YELLOW, GOLD)


def event():
    c = Canvas(16, 16)
    lightning(c)
    return c


def category_general():
    c = closed_folder()
    c.polygon([(9, 5), (6, 10), (8, 10), (7, 14), (11, 8), (9, 8), (10, 5)], ORANGE, DEEPRED)
    return c


def category_mouse():
    c = Canvas(16, 16)
    c.polygon([(4, 3), (11, 3), (13, 6), (13, 12), (10, 15), (5, 15), (2, 12), (2, 6)], WHITE, BLACK)
    c.hline(3, 12, 7, BLACK)
    c.vline(7, 3, 7, BLACK)
    c.fill(3, 4, 6, 6, SKY)
    c.line(7, 3, 9, 0, DARK)
    return c


def category_state():
    """A switch: the widget's state (visible, enabled, valid, checked) is on or off."""
    c = Canvas(16, 16)
    c.box(1, 4, 14, 11, BLACK, GREEN)
    c.put(1, 4, None), c.put(14, 4, None), c.put(1, 11, None), c.put(14, 11, None)
    c.disc(10.5, 7.5, 3.2, WHITE)
    c.ring(10.5, 7.5, 3.4, 2.6, DARK)
    c.vline(4, 6, 9, WHITE)
    return c


def procedure_shape(c, left, top, size, colour=MAGENTA, outline=PURPLE):
    """A procedure: a triangle pointing right, an action to run."""
    c.polygon([(left, top), (left + size, top + size / 2), (left, top + size)], colour, outline)


def function_shape(c, cx, cy, half, colour=SKY, outline=NAVY):
    """A function: a diamond, a value handed back."""
    c.polygon([(cx, cy - half), (cx + half, cy), (cx, cy + half), (cx - half, cy)], colour, outline)


def call():
    """A call: an arrow into the procedure's triangle."""
    c = Canvas(16, 16)
    c.fill(0, 7, 5, 8, DARK)
    arrow_head(c, 6, 7, 'right', 3, DARK)
    arrow_head(c, 6, 8, 'right', 3, DARK)
    procedure_shape(c, 7, 2, 11)
    return c


def function_call():
    c = Canvas(16, 16)
    c.fill(0, 7, 4, 8, DARK)
    arrow_head(c, 5, 7, 'right', 3, DARK)
    arrow_head(c, 5, 8, 'right', 3, DARK)
    function_shape(c, 10.5, 7.5, 5.5)
    return c


def brackets(c, colour=DARK):
    c.pattern(0, 1, [".X", "X.", "X.", "X.", "X.", "X.", "X.", "X.", "X.", "X.", "X.", "X.", "X.", ".X"],
              {'X': colour})
    c.pattern(14, 1, ["X.", ".X", ".X", ".X", ".X", ".X", ".X", ".X", ".X", ".X", ".X", ".X", ".X", "X."],
              {'X': colour})


def argument(value):
    """An argument in its parentheses: empty, holding a function call, or holding a literal."""
    c = Canvas(16, 16)
    brackets(c)
    if value == 'none':
        c.box(4, 5, 11, 10, SHADOW, WHITE)
    elif value == 'call':
        function_shape(c, 7.5, 7.5, 5)
    else:
        c.box(3, 4, 12, 11, GOLD, YELLOW)
        text(c, "12", 4, 5, BLACK)
    return c


def anchor():
    c = Canvas(16, 16)
    c.ring(7.5, 2.5, 2.4, 1.2, NAVY)
    c.fill(7, 4, 8, 14, NAVY)
    c.hline(4, 11, 6, NAVY)
    c.hline(4, 11, 7, NAVY)
    for x, y in ((1, 9), (2, 11), (3, 12), (4, 13), (5, 14), (6, 14)):
        c.put(x, y, NAVY), c.put(x, y - 1, NAVY), c.put(15 - x, y, NAVY), c.put(15 - x, y - 1, NAVY)
    arrow_head(c, 1, 7, 'up', 2, NAVY)
    arrow_head(c, 14, 7, 'up', 2, NAVY)
    return c


def reference():
    """A jump back to an anchor: a hooked arrow."""
    c = Canvas(16, 16)
    c.fill(12, 4, 13, 12, NAVY)
    c.fill(3, 11, 13, 12, NAVY)
    c.fill(6, 3, 13, 4, NAVY)
    arrow_head(c, 1, 11, 'left', 4, NAVY)
    arrow_head(c, 1, 12, 'left', 4, NAVY)
    c.ring(4.5, 3.5, 2.4, 1.2, NAVY)
    return c


def chain_links(vertical):
    c = Canvas(16, 16)
    for n in range(2):
        offset = 6 * n
        left, top = (4, 1 + offset) if vertical else (1 + offset, 4)
        right, bottom = (left + 7, top + 8) if vertical else (left + 8, top + 7)
        c.frame(left, top, right, bottom, SHADOW)
        c.frame(left + 1, top + 1, right - 1, bottom - 1, DARK)
        for corner in ((left, top), (right, top), (left, bottom), (right, bottom)):
            c.put(*corner, None)
    return c


def chained_call_inside():
    c = chain_links(True)
    function_shape(c, 12, 12, 3.5)
    return c


def chained_call_below():
    c = chain_links(False)
    procedure_shape(c, 10, 9, 6)
    return c


def branch():
    """IF: one path splitting into two."""
    c = Canvas(16, 16)
    c.fill(7, 8, 8, 15, ORANGE)
    c.line(7, 8, 3, 4, ORANGE), c.line(8, 8, 4, 4, ORANGE), c.line(7, 9, 3, 5, ORANGE)
    c.line(8, 8, 12, 4, ORANGE), c.line(7, 8, 11, 4, ORANGE), c.line(8, 9, 12, 5, ORANGE)
    arrow_head(c, 1, 2, 'up', 1, DEEPRED)
    c.fill(1, 1, 4, 2, DEEPRED), c.fill(1, 1, 2, 4, DEEPRED)
    c.fill(11, 1, 14, 2, DEEPRED), c.fill(13, 1, 14, 4, DEEPRED)
    return c


def branch_part(which):
    """THEN, ELSE and END of an IF: the path taken, the other path, the paths joined."""
    c = Canvas(16, 16)
    c.fill(7, 0, 8, 15, SHADOW)
    if which == 'then':
        c.line(8, 8, 13, 3, GREEN), c.line(8, 9, 13, 4, GREEN)
        arrow_head(c, 14, 2, 'up', 2, GREEN)
    elif which == 'else':
        c.line(7, 8, 2, 3, RED), c.line(7, 9, 2, 4, RED)
        arrow_head(c, 1, 2, 'up', 2, RED)
    else:
        c.fill(2, 13, 13, 14, DARK)
    return c


def loop():
    """LOOP: a closed circuit of arrows."""
    c = Canvas(16, 16)
    for left, top, right, bottom in ((2, 2, 13, 3), (2, 12, 13, 13), (2, 2, 3, 13), (12, 2, 13, 13)):
        c.fill(left, top, right, bottom, GREEN)
    c.fill(6, 1, 8, 4, None)
    arrow_head(c, 9, 2, 'right', 3, DEEPGREEN)
    arrow_head(c, 9, 3, 'right', 3, DEEPGREEN)
    c.fill(7, 11, 9, 14, None)
    arrow_head(c, 6, 12, 'left', 3, DEEPGREEN)
    arrow_head(c, 6, 13, 'left', 3, DEEPGREEN)
    return c


def loop_from():
    c = Canvas(16, 16)
    c.disc(7.5, 7.5, 6, GREEN)
    arrow_head(c, 12, 7, 'right', 5, WHITE)
    arrow_head(c, 12, 8, 'right', 5, WHITE)
    return c


def loop_until():
    c = Canvas(16, 16)
    c.polygon([(5, 0), (11, 0), (16, 5), (16, 11), (11, 16), (5, 16), (0, 11), (0, 5)], RED, DEEPRED)
    c.fill(3, 7, 12, 8, WHITE)
    return c


def part():
    """A part of an IF or a LOOP, or a property that an action is bound to: a branch of the tree
    ending in a node."""
    c = Canvas(16, 16)
    c.vline(4, 0, 9, SHADOW)
    c.hline(4, 8, 9, SHADOW)
    c.box(8, 6, 14, 12, NAVY, SKY)
    c.hline(10, 12, 9, WHITE)
    return c


def rescue():
    """A life ring."""
    c = Canvas(16, 16)
    c.ring(7.5, 7.5, 7.4, 3.4, WHITE)
    for y in range(16):
        for x in range(16):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if 3.4 ** 2 < d <= 7.4 ** 2 and (abs(x - 7.5) < 2.5 or abs(y - 7.5) < 2.5):
                c.put(x, y, RED)
    c.ring(7.5, 7.5, 7.6, 6.7, DEEPRED)
    c.ring(7.5, 7.5, 3.6, 2.7, DEEPRED)
    return c


def retry():
    """RETRY: an arrow turning back to start again."""
    c = Canvas(16, 16)
    c.ring(8.5, 8.5, 6.6, 4.4, BLUE)
    c.fill(0, 0, 8, 8, None)
    c.fill(0, 4, 8, 5, None)
    arrow_head(c, 4, 4, 'left', 4, NAVY)
    c.fill(5, 2, 9, 3, BLUE)
    c.fill(5, 4, 9, 4, None)
    return c


def comment():
    """A note with lines of text."""
    c = Canvas(16, 16)
    c.polygon([(1, 1), (15, 1), (15, 11), (8, 11), (4, 15), (5, 11), (1, 11)], CREAM, GOLD)
    text_lines(c, 4, 12, [(4, 9), (7, 6)], GREEN)
    return c


def set_focus():
    """A target: the focus goes to a widget."""
    c = Canvas(16, 16)
    c.disc(7.5, 7.5, 7.3, RED)
    c.disc(7.5, 7.5, 5.3, WHITE)
    c.disc(7.5, 7.5, 3.3, RED)
    c.disc(7.5, 7.5, 1.4, WHITE)
    return c


# Tool bar commands (16 x 15) ---------------------------------------------------------------------

def new_page():
    c = Canvas(16, 15)
    c.polygon([(3, 0), (10, 0), (13, 3), (13, 14), (3, 14)], WHITE, BLACK)
    c.pattern(10, 0, ["X...", "XX..", "XWX.", "XXXX"], {'X': BLACK, 'W': WHITE})
    return c


def open_file():
    c = Canvas(16, 15)
    c.box(0, 2, 5, 4, FOLDERDARK, FOLDER)
    c.box(0, 3, 12, 13, FOLDERDARK, FOLDER)
    c.polygon([(0, 13), (3, 7), (15, 7), (12, 13)], YELLOW, FOLDERDARK)
    c.line(9, 1, 12, 0, BLACK), c.line(12, 0, 14, 2, BLACK)
    arrow_head(c, 14, 4, 'down', 2, BLACK)
    return c


def save_disk():
    c = Canvas(16, 15)
    c.box(1, 0, 14, 14, BLACK, NAVY)
    c.put(14, 0, None)
    c.box(3, 0, 12, 6, BLACK, WHITE)
    text_lines(c, 4, 11, [(2, 8), (4, 8)], SHADOW)
    c.box(4, 9, 11, 14, BLACK, FACE)
    c.fill(5, 10, 6, 13, NAVY)
    return c


def sparkle(c, x, y):
    c.vline(x, y - 2, y + 2, GOLD)
    c.hline(x - 2, x + 2, y, GOLD)
    c.put(x, y, YELLOW)
    c.put(x - 1, y - 1, YELLOW), c.put(x + 1, y + 1, YELLOW), c.put(x - 1, y + 1, YELLOW)
    c.put(x + 1, y - 1, YELLOW)


def small_form(c, left, top, right, bottom):
    c.box(left, top, right, bottom, BLACK, FACE)
    c.fill(left + 1, top + 1, right - 1, top + 2, NAVY)
    c.sunken(left + 2, top + 5, right - 3, top + 7)


def new_form():
    c = Canvas(16, 15)
    small_form(c, 0, 3, 12, 14)
    sparkle(c, 13, 2)
    return c


def open_form():
    c = Canvas(16, 15)
    c.box(0, 6, 4, 8, FOLDERDARK, FOLDER)
    c.box(0, 7, 9, 14, FOLDERDARK, FOLDER)
    small_form(c, 5, 0, 15, 9)
    c.polygon([(0, 14), (2, 10), (11, 10), (9, 14)], YELLOW, FOLDERDARK)
    return c


def run():
    c = Canvas(16, 15)
    c.polygon([(3, 0), (14, 7), (3, 14)], (40, 185, 40), DEEPGREEN)
    c.polygon([(4, 2), (8, 5), (4, 5)], (200, 250, 190))
    return c


def self_check():
    c = Canvas(16, 15)
    c.polygon([(0, 7), (3, 5), (6, 9), (13, 1), (15, 3), (6, 14)], GREEN, DEEPGREEN)
    return c


def preferences():
    """A form of settings: ticked and unticked options."""
    c = Canvas(16, 15)
    c.box(0, 0, 15, 14, BLACK, WHITE)
    for y, ticked in ((2, True), (6, False), (10, True)):
        c.box(2, y, 4, y + 2, DEEPGREEN if ticked else DARK, GREEN if ticked else WHITE)
        text_lines(c, 6, 13, [(y + 1, 7)], BLACK)
    return c


def properties_bar():
    """A floating tool bar of instruction buttons."""
    c = Canvas(16, 15)
    c.box(0, 2, 15, 12, BLACK, FACE)
    c.fill(1, 3, 14, 4, NAVY)
    for left in (2, 7, 11):
        c.raised(left, 6, left + 3, 10)
    c.put(3, 8, ORANGE), c.put(4, 8, ORANGE), c.put(8, 8, GREEN), c.put(9, 8, GREEN)
    c.put(12, 8, RED), c.put(13, 8, RED)
    return c


def about():
    c = Canvas(16, 15)
    c.disc(7.5, 7, 7.2, BLUE)
    c.ring(7.5, 7, 7.4, 6.5, NAVY)
    question_mark(c, 4, 3, WHITE)
    return c


def toolbar_instruction(picture):
    """An instruction's button picture: its 16 x 16 icon without its bottom row."""
    c = Canvas(16, 15)
    c.paste(picture, 0, 0)
    return c


# Features of a class, as the class trees and the new-form wizard show them ------------------------

def lighter(colour):
    return tuple(channel + (255 - channel) * 2 // 5 for channel in colour)


def feature(kind, selected=False):
    """attribute: a disc; function: a diamond with a dot; procedure: a triangle pointing right;
    constant: a framed C. A selected one is lighter."""
    shade = lighter if selected else (lambda colour: colour)
    c = Canvas(16, 16)
    if kind == 'attribute':
        c.disc(7.5, 7.5, 6, NAVY)
        c.disc(7.5, 7.5, 5, shade((60, 90, 220)))
    elif kind == 'function':
        function_shape(c, 7.5, 7.5, 7, shade(SKY), NAVY)
        c.fill(7, 7, 8, 8, NAVY)
    elif kind == 'procedure':
        procedure_shape(c, 2, 1, 13, shade(MAGENTA), PURPLE)
    else:
        c.box(2, 2, 13, 13, DARK, shade(FACE))
        c.frame(3, 3, 12, 12, shade(SHADOW))
        c.pattern(5, 5, ["XXXXX", "XX...", "XX...", "XX...", "XXXXX", "XXXXX"], {'X': DARK})
    return c
