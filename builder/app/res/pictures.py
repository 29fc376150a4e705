"""The drawing kit of the builder's picture scripts: a canvas of RGB pixels (None is clear), the
shapes the pictograms are made of, and writers of ICO files (24-bit colour with an AND mask) and
of BMP files (24-bit, or 8-bit with a colour table where the tool bar maps its greys to the
button face)."""
import struct

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
FACE, SHADOW, DARK, LIGHT = (192, 192, 192), (128, 128, 128), (64, 64, 64), (224, 224, 224)
NAVY, BLUE, SKY = (0, 0, 128), (0, 84, 200), (90, 150, 230)
GREEN, DEEPGREEN = (0, 150, 40), (0, 96, 20)
RED, DEEPRED, ORANGE = (220, 30, 30), (140, 0, 0), (240, 140, 20)
YELLOW, GOLD, FOLDER, FOLDERDARK = (255, 230, 60), (200, 150, 0), (245, 205, 90), (170, 120, 20)
PURPLE, MAGENTA, TEAL, CREAM = (110, 40, 160), (190, 40, 160), (0, 128, 128), (255, 250, 215)
GREENKEY = (0, 255, 0)


class Canvas:
    """A grid of pixels; drawing outside it is cut off."""

    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        self.rows = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        x, y = int(x), int(y)
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        self.hline(left, right, top, colour)
        self.hline(left, right, bottom, colour)
        self.vline(left, top, bottom, colour)
        self.vline(right, top, bottom, colour)

    def box(self, left, top, right, bottom, outline, inside):
        self.fill(left, top, right, bottom, inside)
        self.frame(left, top, right, bottom, outline)

    def hline(self, left, right, y, colour):
        for x in range(left, right + 1):
            self.put(x, y, colour)

    def vline(self, x, top, bottom, colour):
        for y in range(top, bottom + 1):
            self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(round(max(abs(x1 - x0), abs(y1 - y0))), 1)
        for i in range(steps + 1):
            self.put(int(x0 + (x1 - x0) * i / steps + 0.5), int(y0 + (y1 - y0) * i / steps + 0.5), colour)

    def raised(self, left, top, right, bottom, inside=FACE):
        """A button's face: light top and left edges, dark bottom and right ones."""
        self.box(left, top, right, bottom, BLACK, inside)
        self.hline(left + 1, right - 1, top + 1, WHITE)
        self.vline(left + 1, top + 1, bottom - 1, WHITE)
        self.hline(left + 1, right - 1, bottom - 1, SHADOW)
        self.vline(right - 1, top + 1, bottom - 1, SHADOW)

    def sunken(self, left, top, right, bottom, inside=WHITE):
        """A field's well: dark top and left edges, light bottom and right ones."""
        self.fill(left, top, right, bottom, inside)
        self.hline(left, right, top, SHADOW)
        self.vline(left, top, bottom, SHADOW)
        self.hline(left, right, bottom, WHITE if inside != WHITE else FACE)
        self.vline(right, top, bottom, WHITE if inside != WHITE else FACE)
        self.hline(left + 1, right - 1, top + 1, BLACK)
        self.vline(left + 1, top + 1, bottom - 1, BLACK)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def ring(self, cx, cy, outer, inner, colour):
        for y in range(self.height):
            for x in range(self.width):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if inner * inner < d <= outer * outer:
                    self.put(x, y, colour)

    def polygon(self, points, colour, outline=None):
        """Fills the pixels whose centres lie inside the polygon, then draws its edges."""
        for y in range(self.height):
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y + 0.5) != (y1 <= y + 0.5):
                    crossings.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for x in range(self.width):
                    if a <= x + 0.5 <= b:
                        self.put(x, y, colour)
        if outline:
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                self.line(x0, y0, x1, y1, outline)

    def pattern(self, left, top, rows, colours):
        """Pixels from rows of characters: each character names a colour, '.' leaves the pixel."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != '.':
                    self.put(left + i, top + j, colours[ch])

    def paste(self, other, left, top):
        for y, row in enumerate(other.rows):
            for x, colour in enumerate(row):
                if colour is not None:
                    self.put(left + x, top + y, colour)

    def doubled(self):
        """The canvas at twice its size, for the 32 x 32 icons."""
        big = Canvas(self.width * 2, self.height * 2)
        for y, row in enumerate(self.rows):
            for x, colour in enumerate(row):
                big.fill(2 * x, 2 * y, 2 * x + 1, 2 * y + 1, colour)
        return big

    def widened(self, width):
        """The canvas centred on a clear one of the given width, for image lists wider than the
        picture."""
        wide = Canvas(width, self.height)
        wide.paste(self, (width - self.width) // 2, 0)
        return wide

    def on(self, background):
        solid = Canvas(self.width, self.height, background)
        solid.paste(self, 0, 0)
        return solid


def arrow_head(canvas, x, y, direction, size, colour):
    """A solid triangle whose tip is at (x, y), pointing 'up', 'down', 'left' or 'right'."""
    for d in range(size):
        for s in range(-d, d + 1):
            dx, dy = {'up': (s, d), 'down': (s, -d), 'left': (d, s), 'right': (-d, s)}[direction]
            canvas.put(x + dx, y + dy, colour)


def dib_24bit(canvas, with_mask):
    """A bottom-up 24-bit DIB; an icon's also carries its AND mask, clear pixels black in colour."""
    width, height = canvas.width, canvas.height
    stride = (width * 3 + 3) // 4 * 4
    bits = b""
    for row in reversed(canvas.rows):
        line = b"".join(struct.pack("BBB", *reversed(colour or BLACK)) for colour in row)
        bits += line + b"\0" * (stride - len(line))
    shown_height = height * 2 if with_mask else height
    info = struct.pack("<IiiHHIIiiII", 40, width, shown_height, 1, 24, 0, len(bits), 0, 0, 0, 0)
    return info + bits + (and_mask(canvas) if with_mask else b"")


def dib_8bit(canvas):
    """A bottom-up 8-bit DIB with a colour table of the canvas's own colours (at most 256)."""
    colours = sorted({colour for row in canvas.rows for colour in row})
    if len(colours) > 256:
        raise ValueError("more than 256 colours")
    index = {colour: n for n, colour in enumerate(colours)}
    stride = (canvas.width + 3) // 4 * 4
    bits = b"".join(bytes(index[c] for c in row) + b"\0" * (stride - canvas.width)
                    for row in reversed(canvas.rows))
    table = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in colours)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 8, 0, len(bits), 0, 0,
                       len(colours), 0)
    return info + table + bits


def and_mask(canvas):
    stride = (canvas.width + 31) // 32 * 4
    out = b""
    for row in reversed(canvas.rows):
        line = bytearray(stride)
        for x, colour in enumerate(row):
            if colour is None:
                line[x // 8] |= 0x80 >> (x % 8)
        out += bytes(line)
    return out


def write_icon(path, images):
    """An ICO file of the canvases, each a 24-bit image with its mask."""
    blobs = [dib_24bit(image, True) for image in images]
    offset = 6 + 16 * len(images)
    entries = b""
    for image, blob in zip(images, blobs):
        entries += struct.pack("<BBBBHHII", image.width % 256, image.height % 256, 0, 0, 1, 24,
                               len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(blobs))


def write_bmp(path, dib):
    header_size, = struct.unpack_from("<I", dib)
    bit_count, = struct.unpack_from("<H", dib, 14)
    used, = struct.unpack_from("<I", dib, 32)
    table = 4 * (used or (1 << bit_count)) if bit_count <= 8 else 0
    offset = 14 + header_size + table
    with open(path, "wb") as out:
        out.write(struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, offset) + dib)
