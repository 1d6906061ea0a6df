# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the pictures that are geometry rather than photographs: the empty hole, the two
arrows, the six command plates and the title banner, each at 1x and again at 2x
("<Name>@2x.png") for high-density screens. The 2x pictures are drawn at their own size,
lettering included, never enlarged from the 1x ones.

Usage: drawn.py OUTPUT_DIR
"""
import struct
import sys
import zlib
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

WINDOW_GREEN = (0, 128, 0)
BOARD_GREEN = (0, 198, 0)
SHADOW_LENGTH = 30  # px up and right, which leaves about a third of the banner transparent
FONTS = Path("/usr/share/fonts/truetype/liberation2")


def save_rgb(pixels, path):
    Image.fromarray(np.asarray(pixels, dtype=np.uint8), "RGB").save(path, optimize=False)


def save_rgb_sub_filtered(pixels, path):
    """Full colour with every row filtered by "Sub" alone. The 2x plates are decoded while
    the menu or the board first opens on a dense screen, and libpng undoes Sub rows in a
    fraction of the time of the Paeth rows that adaptive filtering picks for them."""
    rgb = np.asarray(pixels, dtype=np.uint8)
    height, width, _ = rgb.shape
    rows = rgb.reshape(height, width * 3)
    sub = rows.copy()
    sub[:, 3:] = rows[:, 3:] - rows[:, :-3]  # modulo 256, as uint8 arithmetic wraps
    raw = np.hstack([np.ones((height, 1), dtype=np.uint8), sub]).tobytes()

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def save_indexed(pixels, path):
    """256 colours, the last one transparent: a quarter of the bytes of full colour to
    inflate when the game starts, and still one bit of transparency."""
    rgba = np.asarray(pixels, dtype=np.uint8)
    clear = rgba[..., 3] == 0
    colours = Image.fromarray(rgba[..., :3], "RGB").quantize(
        255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    indices = np.asarray(colours, dtype=np.uint8).copy()
    indices[clear] = 255
    palette = colours.getpalette()[:255 * 3] + [0, 0, 0]
    image = Image.fromarray(indices, "P")
    image.putpalette(palette)
    image.save(path, optimize=False, transparency=255)


def empty_hole(s):
    return np.full((40 * s, 40 * s, 3), WINDOW_GREEN, np.uint8)


def erode(mask, times=1):
    """Keeps the pixels whose neighbours within the given distance all lie in the mask."""
    for _ in range(times):
        padded = np.pad(mask, 1)
        result = np.ones_like(mask)
        for dy in (0, 1, 2):
            for dx in (0, 1, 2):
                result &= padded[dy:dy + mask.shape[0], dx:dx + mask.shape[1]]
        mask = result
    return mask


def arrow_up(s):
    """A triangle on rows 1-38, two pixel rows per pixel column of slope at either scale,
    apex on columns 19-20: a 1 px outline, a 1 px gap of ground and the bright fill inside
    (in 1x pixels)."""
    size = 40 * s
    shape = np.zeros((size, size), bool)
    for row in range(s, 39 * s):
        left = 19 * s - min(18 * s, (row - s) // 2)
        shape[row, left:size - left] = True
    inner = erode(shape, s)
    fill = erode(inner, s)
    pixels = np.full((size, size, 3), BOARD_GREEN, np.uint8)
    pixels[shape & ~inner] = WINDOW_GREEN
    pixels[fill] = (0, 255, 0)
    return pixels


def smooth_noise(rng, height, width, scale):
    """Value noise of unit spread at the given feature size, by bilinear enlargement."""
    coarse = rng.standard_normal((height // scale + 2, width // scale + 2)).astype(np.float32)
    image = Image.fromarray(coarse, "F").resize(
        ((width // scale + 2) * scale, (height // scale + 2) * scale), Image.BILINEAR)
    return np.asarray(image)[:height, :width]


def plate_shape(s):
    """The plate inside its frame: columns 1-157, rows 1-37 (in 1x pixels), corners cut
    round."""
    height, width = 40 * s, 160 * s
    shape = np.zeros((height, width), bool)
    shape[s:38 * s, s:158 * s] = True
    # Pixels cut from each corner's first rows, on a 3-4 px curve at 1x: 3, 2 and 1.
    for i, n in enumerate(range(3 * s, 0, -1)):
        for row in (s + i, 38 * s - 1 - i):
            shape[row, s:s + n] = False
            shape[row, 158 * s - n:158 * s] = False
    return shape


def plate_texture(s):
    """A mottled, embossed green lit from the top left, with a lighter top-left edge and a
    darker bottom-right edge. The same for every plate, from a fixed seed; at 2x the same
    noise is drawn at twice the feature size, so both scales show one texture."""
    rng = np.random.default_rng(1998)
    height, width = 40 * s, 160 * s
    height_field = (smooth_noise(rng, height, width, 6 * s)
                    + 0.6 * smooth_noise(rng, height, width, 3 * s)
                    + 0.35 * smooth_noise(rng, height, width, s))
    dy, dx = np.gradient(height_field)
    relief = -(dx + dy) * s  # light from the top left, per 1x pixel
    green = 145 + 38 * relief + 14 * smooth_noise(rng, height, width, 2 * s)
    red_blue = np.clip(4 + 3 * relief, 0, 10)
    shape = plate_shape(s)
    inner = erode(shape, 2 * s)
    edge = shape & ~inner
    rows, cols = np.mgrid[0:height, 0:width]
    lit = edge & ((rows < 3 * s) | (cols < 3 * s)) & ~((rows >= 36 * s) | (cols >= 156 * s))
    shaded = edge & ~lit
    corner_glow = np.clip(1 - (rows + cols) / (60 * s), 0, 1)
    green = np.where(lit, 160 + 40 * corner_glow, green)
    red_blue = np.where(lit, 22 + 20 * corner_glow, red_blue)
    green = np.where(shaded, 108 + 13 * np.sin((cols * 0.7 + rows) / s), green)
    red_blue = np.where(shaded, 0, red_blue)
    pixels = np.zeros((height, width, 3), np.float32)
    pixels[..., 0] = red_blue
    pixels[..., 1] = np.clip(green, 62, 255)
    pixels[..., 2] = red_blue
    pixels[~shape] = WINDOW_GREEN
    return pixels


def text_coverage(text, size, centre, s, width=None):
    """Coverage 0..1 of plate text, drawn 4x larger and averaged down, centred on the plate;
    stretched sideways to the given width in px where one is given. Sizes and places are in
    1x pixels, the text is drawn at the picture's scale s."""
    scale = 4 * s
    font = ImageFont.truetype(str(FONTS / "LiberationSans-Italic.ttf"), size * scale)
    glyphs = Image.new("L", (200 * scale, 40 * scale), 0)
    ImageDraw.Draw(glyphs).text((8 * scale, 0), text, font=font, fill=255)
    glyphs = glyphs.crop(glyphs.getbbox())
    if width:
        glyphs = glyphs.resize((width * scale, glyphs.height), Image.LANCZOS)
    canvas = Image.new("L", (160 * scale, 40 * scale), 0)
    canvas.paste(glyphs, (round(centre[0] * scale - glyphs.width / 2),
                          round(centre[1] * scale - glyphs.height / 2)))
    cells = np.asarray(canvas, np.float32).reshape(40 * s, 4, 160 * s, 4)
    # Strengthened so that thin strokes still reach pure white in their middle.
    return np.clip(1.6 * cells.mean(axis=(1, 3)) / 255, 0, 1)


def plate(text, s):
    # The long caption is set smaller and stretched to span columns 7-152.
    long_caption = len(text) > 12
    coverage = (text_coverage(text, 15, (80, 19.5), s, width=146) if long_caption
                else text_coverage(text, 24, (79.5, 19.5), s))
    pixels = plate_texture(s)
    pixels = pixels * (1 - coverage[..., None]) + 255 * coverage[..., None]
    return np.round(pixels)


def banner(s):
    """"Code" small and "Pelmar" large on one baseline, ivory bevelled letters casting a long
    dark-green shadow up and to the right. Drawn 4x larger than the picture, one bit of
    transparency decided at half coverage, edges blended with the window green behind the
    banner. Places and lengths are in 1x pixels."""
    scale = 4 * s
    width, height = 532 * scale, 106 * scale
    letters = np.zeros((height, width), np.float32)
    font = ImageFont.truetype(str(FONTS / "LiberationSans-BoldItalic.ttf"), 400 * s)
    for word, (left, top, right, bottom) in (("Code", (1, 60, 131, 104)),
                                             ("Pelmar", (145, 21, 504, 104))):
        glyphs = Image.new("L", (2400 * s, 600 * s), 0)
        ImageDraw.Draw(glyphs).text((50 * s, 50 * s), word, font=font, fill=255)
        glyphs = glyphs.crop(glyphs.getbbox()).resize(
            ((right - left) * scale, (bottom - top) * scale), Image.LANCZOS)
        letters[top * scale:bottom * scale, left * scale:right * scale] = \
            np.asarray(glyphs, np.float32) / 255
    letters = np.clip(letters, 0, 1)

    # Long shadow: the letters repeated one step up and right at a time, each step lighter.
    shadow_step = np.full((height, width), np.inf, np.float32)
    solid = letters > 0.5
    for step in range(1, height):
        shifted = np.zeros_like(solid)
        shifted[:height - step, step:] = solid[step:, :width - step]
        shadow_step[shifted & np.isinf(shadow_step)] = step
    reach = np.clip(shadow_step / (SHADOW_LENGTH * scale), 0, 1)
    shadow_colour = np.stack([np.zeros_like(reach), 98 + 25 * reach, np.zeros_like(reach)], -1)
    shadow_cover = shadow_step <= SHADOW_LENGTH * scale

    # Bevel: light from the top left on a softened copy of the letter shapes.
    letter_image = Image.fromarray(np.uint8(np.round(letters * 255)), "L")
    soft = np.asarray(letter_image.filter(ImageFilter.GaussianBlur(6 * s)), np.float32) / 255
    dy, dx = np.gradient(soft)
    light = np.clip(-(dx + dy) * 14 * s, -1, 1)
    ivory = np.array([236, 241, 197], np.float32)
    letter_colour = np.where(light[..., None] > 0,
                             ivory + light[..., None] * (np.array([255, 255, 240]) - ivory),
                             ivory + light[..., None] * (ivory - np.array([150, 160, 110])))

    colour = np.where(letters[..., None] > 0, letter_colour, shadow_colour)
    cover = np.maximum(letters, shadow_cover.astype(np.float32))
    premultiplied = colour * cover[..., None]

    def blocks(a):
        return a.reshape(106 * s, 4, 532 * s, 4, *a.shape[2:]).mean(axis=(1, 3))

    coverage = blocks(cover)
    average = blocks(premultiplied) + (1 - coverage[..., None]) * np.array(WINDOW_GREEN)
    rgba = np.zeros((106 * s, 532 * s, 4), np.uint8)
    opaque = coverage >= 0.5
    rgba[opaque, :3] = np.round(average[opaque])
    rgba[opaque, 3] = 255
    return rgba


def main():
    out = Path(sys.argv[1])
    for s, suffix in ((1, ""), (2, "@2x")):
        save_rgb(empty_hole(s), out / f"EmptyHole{suffix}.png")
        save_rgb(arrow_up(s), out / f"ArrowUp{suffix}.png")
        save_rgb(arrow_up(s)[::-1], out / f"ArrowDown{suffix}.png")
        for name, text in (("NewGameButton", "New game"),
                           ("MoveCorrectButton", "Move correct pieces"),
                           ("MainMenuButton", "Main menu"), ("PlayButton", "Play"),
                           ("ExitButton", "Exit"), ("HelpButton", "Help")):
            save_plate = save_rgb_sub_filtered if s == 2 else save_rgb
            save_plate(plate(text, s), out / f"{name}{suffix}.png")
        save_indexed(banner(s), out / f"TitleBanner{suffix}.png")


if __name__ == "__main__":
    main()
