# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays every picture out enlarged 4x on the window green and on the board green, each 1x
picture followed by its 2x picture enlarged 2x to the same size, and below them each
bottle standing in a hole of the board with a mug over the hole's lower-left corner, the
way the board shows them, for looking over the set by eye.

Usage: contact_sheet.py PICTURES_DIR SHEET.png
"""
import sys
from pathlib import Path

from PIL import Image

GROUNDS = ((0, 128, 0), (0, 198, 0))
ZOOM = 4
GAP = 8


def board_cells(folder):
    """Each bottle in a hole on the board green, a mug over the hole's lower-left corner."""
    mugs = ["BlankMug", "WrongMug", "RightMug", "ElsewhereMug"]
    cell_width, cell_height = 16 + 88 + 8, 40 + 57 + 8
    strip = Image.new("RGBA", (cell_width * 10, cell_height), GROUNDS[1] + (255,))
    for kind in range(1, 11):
        left = (kind - 1) * cell_width
        strip.paste(Image.open(folder / f"Bottle{kind}.png").convert("RGBA"), (left + 16, 0))
        mug = Image.open(folder / f"{mugs[(kind - 1) % 4]}.png").convert("RGBA")
        strip.alpha_composite(mug, (left, 40))
    return strip.resize((strip.width * ZOOM, strip.height * ZOOM), Image.NEAREST)


def main():
    pictures = sorted((p for p in Path(sys.argv[1]).iterdir()
                       if p.suffix in (".png", ".jpg") and not p.stem.startswith("AboutPhoto")),
                      key=lambda p: (p.stem.removesuffix("@2x"), p.stem))
    # Each picture with the enlargement that shows it at the 1x pictures' 4x size.
    images = [(Image.open(p).convert("RGBA"), ZOOM // 2 if p.stem.endswith("@2x") else ZOOM)
              for p in pictures]
    row_width = 2200  # of each of the two halves, one per ground
    placed, x, y, tallest = [], 0, 0, 0
    for image, zoom in images:
        w, h = image.width * zoom, image.height * zoom
        if x + w > row_width and placed:
            y += tallest + GAP
            x, tallest = 0, 0
        placed.append((image, zoom, x, y))
        x += w + GAP
        tallest = max(tallest, h)
    height = y + tallest
    cells = board_cells(Path(sys.argv[1]))
    width = max(row_width * 2 + GAP, cells.width)
    sheet = Image.new("RGB", (width, height + GAP + cells.height), (40, 40, 40))
    sheet.paste(cells.convert("RGB"), (0, height + GAP))
    for column, ground in enumerate(GROUNDS):
        for image, zoom, x, y in placed:
            big = image.resize((image.width * zoom, image.height * zoom), Image.NEAREST)
            tile = Image.new("RGBA", big.size, ground + (255,))
            tile.alpha_composite(big)
            sheet.paste(tile.convert("RGB"), (column * (row_width + GAP) + x, y))
    sheet.save(sys.argv[2])


if __name__ == "__main__":
    main()
