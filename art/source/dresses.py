# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: CC-BY-SA-4.0
"""The printed dress of each bottle (paper labels, prints on the glass, cap decorations),
drawn flat as a picture that the scene projects onto the bottle from the front.

A dress covers the bottle's front from its left to its right edge and from its foot to its
top; transparent parts leave the bare glass or cap showing.
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

FONTS = Path("/usr/share/fonts/truetype/liberation2")
PIXELS_PER_UNIT = 12


def font(style, size):
    return ImageFont.truetype(str(FONTS / f"LiberationSans-{style}.ttf"), max(1, int(size)))


def serif(style, size):
    return ImageFont.truetype(str(FONTS / f"LiberationSerif-{style}.ttf"), max(1, int(size)))


class Dress:
    """A canvas in bottle units: x from the bottle's left edge, z upwards from its foot."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (round(width * PIXELS_PER_UNIT),
                                        round(height * PIXELS_PER_UNIT)), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def box(self, left, bottom, right, top):
        """Pixel box of a region given in fractions of the width and height."""
        s = PIXELS_PER_UNIT
        return (left * self.width * s, (1 - top) * self.height * s,
                right * self.width * s, (1 - bottom) * self.height * s)

    def rect(self, bottom, top, colour, left=0.0, right=1.0):
        self.draw.rectangle(self.box(left, bottom, right, top), fill=colour)

    def ellipse(self, left, bottom, right, top, colour, outline=None, line=0):
        self.draw.ellipse(self.box(left, bottom, right, top), fill=colour, outline=outline,
                          width=round(line * PIXELS_PER_UNIT))

    def text(self, words, bottom, top, colour, face=None, left=0.1, right=0.9, slant=0):
        """Words fitted into the region, centred, optionally turned by slant degrees."""
        x0, y0, x1, y1 = self.box(left, bottom, right, top)
        face = face or (lambda size: font("Bold", size))
        size = (y1 - y0) * 1.2
        while size > 2:
            f = face(size)
            l, t, r, b = self.draw.textbbox((0, 0), words, font=f)
            if r - l <= x1 - x0 and b - t <= y1 - y0:
                break
            size *= 0.92
        layer = Image.new("RGBA", (round(r - l) + 4, round(b - t) + 4), (0, 0, 0, 0))
        ImageDraw.Draw(layer).text((2 - l, 2 - t), words, font=f, fill=colour)
        if slant:
            layer = layer.rotate(slant, resample=Image.BICUBIC, expand=True)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.image.alpha_composite(layer, (round(cx - layer.width / 2),
                                           round(cy - layer.height / 2)))

    def polygon(self, points, colour):
        s = PIXELS_PER_UNIT
        self.draw.polygon([(x * self.width * s, (1 - z) * self.height * s) for x, z in points],
                          fill=colour)


GOLD = (226, 178, 38, 255)
BLUE = (28, 52, 142, 255)
WHITE = (250, 250, 245, 255)
RED = (196, 30, 36, 255)


def bottle1(d):
    d.rect(0.06, 0.54, GOLD)
    for bottom in (0.08, 0.45):
        d.rect(bottom, bottom + 0.07, BLUE)
    d.text("PELMAR", 0.455, 0.51, WHITE)
    d.text("ZORVIK 1921", 0.085, 0.14, WHITE)
    d.ellipse(0.36, 0.25, 0.64, 0.35, BLUE)
    d.ellipse(0.44, 0.28, 0.56, 0.32, GOLD)
    d.text("Vernica", 0.18, 0.23, BLUE, face=lambda s: serif("Italic", s))


def bottle2(d):
    d.rect(0.08, 0.46, (240, 230, 196, 255))
    d.rect(0.09, 0.45, (26, 96, 40, 255), left=0.03, right=0.97)
    d.rect(0.105, 0.435, (240, 230, 196, 255), left=0.07, right=0.93)
    d.text("Lunara", 0.36, 0.42, (26, 96, 40, 255), face=lambda s: font("BoldItalic", s))
    for cx, cz in ((0.35, 0.22), (0.62, 0.24), (0.48, 0.15)):
        d.ellipse(cx - 0.15, cz - 0.055, cx + 0.15, cz + 0.055, (110, 180, 40, 255))
        d.ellipse(cx - 0.11, cz - 0.04, cx + 0.11, cz + 0.04, (200, 230, 110, 255))


def bottle3(d):
    d.rect(0.08, 0.52, (14, 12, 12, 255))
    d.ellipse(0.22, 0.24, 0.78, 0.44, None, outline=(200, 24, 30, 255), line=1.6)
    d.ellipse(0.38, 0.29, 0.62, 0.39, WHITE)
    d.text("NOKTAVO", 0.15, 0.2, WHITE)
    d.text("since 1887", 0.1, 0.14, WHITE, face=lambda s: font("Regular", s))


def bottle4(d):
    d.rect(0.08, 0.48, (238, 234, 222, 255))
    d.text("Corvena", 0.38, 0.46, RED, face=lambda s: serif("Bold", s), slant=6)
    d.polygon([(0, 0.12), (1, 0.24), (1, 0.31), (0, 0.19)], RED)
    d.text("fine", 0.27, 0.33, (120, 20, 30, 255), face=lambda s: serif("Italic", s))


def bottle5(d):
    d.rect(0.07, 0.53, (20, 30, 82, 255))
    d.text("KESTRA", 0.44, 0.51, WHITE)
    d.ellipse(0.34, 0.27, 0.66, 0.41, (40, 150, 60, 255))
    d.text("7", 0.3, 0.38, WHITE, left=0.4, right=0.6)
    d.text("Solveno", 0.19, 0.26, WHITE, face=lambda s: serif("Italic", s))
    d.polygon([(0, 0.09), (1, 0.15), (1, 0.18), (0, 0.12)], (70, 120, 220, 255))


def bottle6(d):
    d.text("OLK", 0.3, 0.42, (250, 208, 30, 255), left=0.05, right=0.95)
    d.text("brewed in the hills", 0.22, 0.27, WHITE, face=lambda s: font("Regular", s))
    for i, bottom in enumerate(x / 100 for x in range(70, 100, 4)):
        d.rect(bottom, bottom + 0.04, BLUE if i % 2 == 0 else WHITE)


def bottle7(d):
    d.ellipse(0.3, 0.24, 0.7, 0.42, (250, 246, 236, 255), outline=(190, 30, 40, 255), line=0.9)
    d.ellipse(0.42, 0.29, 0.58, 0.37, (200, 160, 70, 255))
    d.text("Maravelle", 0.08, 0.14, (160, 112, 40, 255), face=lambda s: serif("Italic", s))


SKY_BLUE = (130, 195, 245, 255)


def bottle8(d):
    """Kind 8: a tall sky-blue paper label up into the shoulder, and a broad red stripe
    round the blue cap, what tells it from kind 9 at a glance."""
    d.rect(0.06, 0.58, SKY_BLUE)
    for bottom, words in ((0.42, "BORAN"), (0.14, "TISKA")):
        d.rect(bottom, bottom + 0.09, RED)
        d.text(words, bottom + 0.01, bottom + 0.08, WHITE)
    d.ellipse(0.38, 0.27, 0.62, 0.37, WHITE)
    d.rect(0.925, 0.965, RED)


def bottle9(d):
    """Kind 9: no paper label, the olive glass showing all round: two narrow red bands
    printed on the glass, a large pale oval stamp between them, and a broad red-and-white
    band round the neck."""
    for bottom, words in ((0.44, "BORAN"), (0.1, "TISKA")):
        d.rect(bottom, bottom + 0.075, RED)
        d.text(words, bottom + 0.008, bottom + 0.067, WHITE)
    d.ellipse(0.2, 0.2, 0.8, 0.41, (240, 234, 210, 255))
    d.text("1904", 0.25, 0.36, (150, 60, 40, 255), left=0.34, right=0.66)
    for i, colour in enumerate((RED, WHITE, RED, WHITE, RED)):
        d.rect(0.78 + i * 0.018, 0.798 + i * 0.018, colour)


def bottle10(d):
    d.rect(0.07, 0.5, (238, 228, 196, 255))
    for bottom in (0.38, 0.2):
        d.rect(bottom, bottom + 0.06, (120, 180, 225, 255))
    d.ellipse(0.4, 0.27, 0.6, 0.37, (210, 80, 50, 255))
    d.ellipse(0.46, 0.33, 0.54, 0.36, (250, 200, 60, 255))
    d.rect(0.07, 0.13, (40, 44, 60, 255))
    d.text("FELDORN", 0.445, 0.49, (40, 44, 60, 255))
    d.rect(0.8, 0.86, (150, 205, 240, 255))


def mug(d):
    """The mug's lettering: an emblem above the product word, a small line below, rising to
    the right across the bowl."""
    ink = (58, 40, 120, 255)
    layer = Dress(d.width, d.height)
    layer.ellipse(0.5, 0.74, 0.64, 0.86, None, outline=ink, line=0.9)
    layer.ellipse(0.545, 0.78, 0.595, 0.82, ink)
    layer.text("PELMAR", 0.58, 0.72, ink, left=0.3, right=0.92)
    layer.text("since the first round", 0.5, 0.56, ink, face=lambda s: font("Regular", s),
               left=0.36, right=0.86)
    pivot = (layer.image.width * 0.6, layer.image.height * 0.35)
    d.image.alpha_composite(layer.image.rotate(12, resample=Image.BICUBIC, center=pivot))


def ok_bottle(d):
    """The blue bottle lying on its side, neck to the left: a gold band chequered in black
    and white slanting script on its right part, both clear of the bottle's last tenth,
    which lies under the board's viewport."""
    gold, black = (214, 170, 50, 255), (20, 20, 24, 255)
    left, right, bottom, top = 0.655, 0.745, 0.16, 0.84
    d.rect(bottom, top, gold, left=left, right=right)
    columns, rows = 4, 10
    cell_width = (right - left - 0.016) / columns
    cell_height = (top - bottom - 0.12) / rows
    for column in range(columns):
        for row in range(rows):
            if (column + row) % 2:
                x = left + 0.008 + column * cell_width
                z = bottom + 0.06 + row * cell_height
                d.rect(z, z + cell_height, black, left=x, right=x + cell_width)
    d.text("Azur", 0.3, 0.7, (212, 218, 230, 255), face=lambda s: serif("BoldItalic", s),
           left=0.755, right=0.89, slant=30)


DRESSES = {"Bottle1": bottle1, "Bottle2": bottle2, "Bottle3": bottle3, "Bottle4": bottle4,
           "Bottle5": bottle5, "Bottle6": bottle6, "Bottle7": bottle7, "Bottle8": bottle8,
           "Bottle9": bottle9, "Bottle10": bottle10, "Mug": mug, "OkBottle": ok_bottle}


def dress(name, width, height, path):
    """Draws the named dress for an object of the given size and saves it as a PNG."""
    d = Dress(width, height)
    DRESSES[name](d)
    d.image.save(path)
    return path
