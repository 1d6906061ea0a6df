"""Lays every picture out enlarged 4x on the window green and on the board green, the way
the windows show them, for looking over the set by eye.

Usage: contact_sheet.py PICTURES_DIR SHEET.png
"""
import sys
from pathlib import Path

from PIL import Image

GROUNDS = ((0, 128, 0), (0, 198, 0))
ZOOM = 4
GAP = 8


def main():
    pictures = sorted(p for p in Path(sys.argv[1]).iterdir()
                      if p.suffix in (".png", ".jpg") and p.stem != "AboutPhoto")
    images = [Image.open(p).convert("RGBA") for p in pictures]
    row_width = 2200
    rows, row, x, y, tallest = [], [], 0, 0, 0
    for image in images:
        w, h = image.width * ZOOM, image.height * ZOOM
        if x + w > row_width and row:
            y += tallest + GAP
            x, tallest = 0, 0
        row.append((image, x, y))
        x += w + GAP
        tallest = max(tallest, h)
    height = y + tallest
    sheet = Image.new("RGB", (row_width * 2 + GAP, height), (40, 40, 40))
    for column, ground in enumerate(GROUNDS):
        for image, x, y in row:
            big = image.resize((image.width * ZOOM, image.height * ZOOM), Image.NEAREST)
            tile = Image.new("RGBA", big.size, ground + (255,))
            tile.alpha_composite(big)
            sheet.paste(tile.convert("RGB"), (column * (row_width + GAP) + x, y))
    sheet.save(sys.argv[2])


if __name__ == "__main__":
    main()
