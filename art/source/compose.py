# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the 8x renders into the committed pictures: averages each 8 x 8 block of colour
under its coverage mask, lays the result on the picture's exact ground, re-tints the mug,
sets the OK caption, and writes the icon and the photograph. Each picture is written twice,
at 1x and at 2x ("<Name>@2x"), the 2x one averaging 4 x 4 blocks of the same render.

Usage: compose.py RENDER_DIR PICTURES_DIR ICONS_DIR
"""
import struct
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

SUPERSAMPLING = 8
WINDOW_GREEN = np.array((0, 128, 0), np.float64)
BOARD_GREEN = np.array((0, 198, 0), np.float64)
FONTS = Path("/usr/share/fonts/truetype/liberation2")
# Each picture's scale and the suffix of its file name.
SCALES = ((1, ""), (2, "@2x"))


def load_render(path):
    """Colour 0..255 and binary coverage of each render pixel."""
    rgba = np.asarray(Image.open(path).convert("RGBA"), np.float64)
    return rgba[..., :3], (rgba[..., 3] >= 128).astype(np.float64)


def block_average(colour, mask, factor=SUPERSAMPLING):
    """The covered share of each block and the average of the covered colour over it
    (premultiplied by that share)."""
    h, w = mask.shape[0] // factor, mask.shape[1] // factor
    coverage = mask.reshape(h, factor, w, factor).mean(axis=(1, 3))
    premultiplied = (colour * mask[..., None]).reshape(h, factor, w, factor, 3).mean(axis=(1, 3))
    return premultiplied, coverage


def over_ground(premultiplied, coverage, ground):
    """The averaged render laid over the ground: exact ground wherever nothing is covered."""
    return premultiplied + (1 - coverage[..., None]) * ground


def to_bytes(pixels):
    return np.clip(np.round(pixels), 0, 255).astype(np.uint8)


def save_png(pixels, path):
    mode = "RGBA" if pixels.shape[2] == 4 else "RGB"
    Image.fromarray(to_bytes(pixels), mode).save(path, optimize=False)


def opaque_picture(render_path, pictures, name):
    colour, mask = load_render(render_path)
    for scale, suffix in SCALES:
        averaged = block_average(colour, mask, SUPERSAMPLING // scale)
        save_png(over_ground(*averaged, WINDOW_GREEN), pictures / f"{name}{suffix}.png")


# --- The mugs ---------------------------------------------------------------------------

INK = np.array((58, 40, 120), np.float64)
BEIGE = np.array((214, 181, 107), np.float64)
# Verdict mugs: body and lettering colour, chosen so that all four mugs, the beige blank
# one included, stay apart for colour-blind players too: the green leans to blue and the
# yellow to green, away from the beige.
TINTS = {
    "WrongMug": ((170, 36, 44), (86, 14, 18)),
    "RightMug": ((100, 200, 160), (35, 70, 56)),
    "ElsewhereMug": ((215, 250, 40), (108, 125, 20)),
}


def luminance(colour):
    return colour @ np.array((0.2126, 0.7152, 0.0722))


def tint(colour, body, lettering, body_level, ink_level):
    """Re-tints the mug in one hue: shadows and lettering towards the lettering colour,
    the glaze's own level to the body colour, highlights towards white."""
    body, lettering = np.array(body, np.float64), np.array(lettering, np.float64)
    t = luminance(colour)[..., None]
    dark = lettering * np.clip(t / ink_level, 0, None)
    middle = lettering + (body - lettering) * (t - ink_level) / (body_level - ink_level)
    light = body + (255 - body) * (t - body_level) / (255 - body_level)
    return np.where(t <= ink_level, dark, np.where(t <= body_level, middle, light))


def mug_ground(height, width, scale):
    """What each mug pixel stands on: the hole's window green over the hole, the board green
    under the handle and the foot."""
    rows, cols = np.mgrid[0:height, 0:width]
    over_hole = (cols >= 16 * scale) & (rows < 48 * scale)
    return np.where(over_hole[..., None], WINDOW_GREEN, BOARD_GREEN)


def neighbourhood_sum(values):
    """Each pixel's sum over itself and its eight neighbours."""
    h, w = values.shape[:2]
    padded = np.pad(values, ((1, 1), (1, 1)) + ((0, 0),) * (values.ndim - 2))
    return sum(padded[dy:dy + h, dx:dx + w] for dy in range(3) for dx in range(3))


def rim_colours(colour, coverage, body_level):
    """Partly covered pixels take the mean colour of their wholly covered neighbours, no
    lighter than the glaze's own level: a highlight caught on the very edge of the
    silhouette (the white rim of the foot) would otherwise turn into a pale mint speck
    when blended with the board green."""
    whole = (coverage >= 1).astype(np.float64)
    total = neighbourhood_sum(colour * whole[..., None])
    neighbours = neighbourhood_sum(whole)
    rim = (coverage < 1) & (neighbours > 0)
    result = colour.copy()
    result[rim] = total[rim] / neighbours[rim][:, None]
    level = luminance(result[rim])
    result[rim] *= np.minimum(1, body_level / np.maximum(level, 1e-9))[:, None]
    return result


def halving_mask(coverage, shown_at_1x):
    """The 2x pixels shown: each at least half covered, then settled within each 2 x 2
    block so that a block shows two or more pixels exactly where its 1x pixel is shown,
    turning on the most covered pixels or off the least covered ones."""
    h, w = shown_at_1x.shape
    blocks = coverage.reshape(h, 2, w, 2).transpose(0, 2, 1, 3).reshape(h, w, 4)
    rank = np.argsort(np.argsort(-blocks, axis=2, kind="stable"), axis=2, kind="stable")
    shown = blocks >= 0.5
    count = shown.sum(axis=2)
    too_few = shown_at_1x & (count < 2)
    too_many = ~shown_at_1x & (count >= 2)
    shown[too_few] |= rank[too_few] < 2
    shown[too_many] &= rank[too_many] < 1
    return shown.reshape(h, w, 2, 2).transpose(0, 2, 1, 3).reshape(2 * h, 2 * w)


def one_bit(colour, coverage, ground, shown):
    """The shown pixels opaque, their colour blended with what they stand on."""
    rgba = np.zeros(coverage.shape + (4,), np.float64)
    blended = colour * coverage[..., None] + (1 - coverage[..., None]) * ground
    rgba[shown, :3] = blended[shown]
    rgba[shown, 3] = 255
    return rgba


def unpremultiply(premultiplied, coverage):
    return premultiplied / np.maximum(coverage, 1e-9)[..., None]


def mugs(render_path, pictures):
    """The blank mug and the three verdict mugs at both scales; the 2x silhouette halves to
    the 1x one, and both scales share one tint."""
    colour, mask = load_render(render_path)
    shown_at_1x = None
    for scale, suffix in SCALES:
        premultiplied, coverage = block_average(colour, mask, SUPERSAMPLING // scale)
        glaze = unpremultiply(premultiplied, coverage)
        if shown_at_1x is None:
            shown = shown_at_1x = coverage >= 0.5
            body_level = np.median(luminance(glaze[shown]))
            ink_level = body_level * luminance(INK) / luminance(BEIGE)
        else:
            shown = halving_mask(coverage, shown_at_1x)
        glaze = rim_colours(glaze, coverage, body_level)
        ground = mug_ground(*coverage.shape, scale)
        save_png(one_bit(glaze, coverage, ground, shown), pictures / f"BlankMug{suffix}.png")
        for name, (body, lettering) in TINTS.items():
            tinted = tint(glaze, body, lettering, body_level, ink_level)
            save_png(one_bit(tinted, coverage, ground, shown), pictures / f"{name}{suffix}.png")


# --- The OK picture ---------------------------------------------------------------------

def ok_button(render_path, pictures):
    """The lying bottle on the window green with "OK" in white italics over columns 38-77
    and rows 24-40 (in 1x pixels), set at each picture's own scale."""
    colour, mask = load_render(render_path)
    for s, suffix in SCALES:
        pixels = over_ground(*block_average(colour, mask, SUPERSAMPLING // s), WINDOW_GREEN)
        scale = 4 * s
        font = ImageFont.truetype(str(FONTS / "LiberationSans-BoldItalic.ttf"), 40 * scale)
        glyphs = Image.new("L", (160 * scale, 60 * scale), 0)
        ImageDraw.Draw(glyphs).text((10 * scale, 0), "OK", font=font, fill=255)
        glyphs = glyphs.crop(glyphs.getbbox()).resize((40 * scale, 17 * scale), Image.LANCZOS)
        cells = np.asarray(glyphs, np.float64).reshape(17 * s, 4, 40 * s, 4).mean(axis=(1, 3))
        cover = np.clip(1.4 * cells / 255, 0, 1)[..., None]
        box = pixels[24 * s:41 * s, 38 * s:78 * s]
        pixels[24 * s:41 * s, 38 * s:78 * s] = box * (1 - cover) + 255 * cover
        save_png(pixels, pictures / f"OkButton{suffix}.png")


# --- The icon ---------------------------------------------------------------------------

# The sizes of the icon file and window icon, those of the desktop's larger icons, and those
# of the installed page's icons, each set made from its own render of the icon's mug.
ICON_SIZES = (16, 32, 48)
LARGE_ICON_SIZES = (64, 128, 256)
WEB_ICON_SIZES = (192, 512)


def icon_images(render_path, sizes):
    """The mug at the given sizes, each pixel shown where at least half covered."""
    colour, mask = load_render(render_path)
    images = []
    for size in sizes:
        premultiplied, coverage = block_average(colour, mask, mask.shape[0] // size)
        rgba = np.zeros((size, size, 4), np.float64)
        shown = coverage >= 0.5
        rgba[shown, :3] = unpremultiply(premultiplied, coverage)[shown]
        rgba[shown, 3] = 255
        images.append(to_bytes(rgba))
    return images


def ico_bytes(images):
    """An icon file of 24-bit images with a 1-bit mask: the colour rows bottom-up in BGR,
    then the mask rows (1 = transparent), each row padded to 4 bytes."""
    header = struct.pack("<HHH", 0, 1, len(images))
    entries, blobs = b"", b""
    offset = len(header) + 16 * len(images)
    for rgba in images:
        size = rgba.shape[0]
        colour_row = (size * 3 + 3) // 4 * 4
        mask_row = ((size + 31) // 32) * 4
        colour = b"".join(rgba[y, :, 2::-1].tobytes().ljust(colour_row, b"\0")
                          for y in range(size - 1, -1, -1))
        mask = b"".join(np.packbits(rgba[y, :, 3] == 0).tobytes().ljust(mask_row, b"\0")
                        for y in range(size - 1, -1, -1))
        info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 24, 0,
                           len(colour) + len(mask), 0, 0, 0, 0)
        blob = info + colour + mask
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return header + entries + blobs


def icon(renders, pictures, icons):
    images = icon_images(renders / "IconMug.png", ICON_SIZES)
    sets = ((ICON_SIZES, images),
            (LARGE_ICON_SIZES, icon_images(renders / "LargeIconMug.png", LARGE_ICON_SIZES)),
            (WEB_ICON_SIZES, icon_images(renders / "WebIconMug.png", WEB_ICON_SIZES)))
    for sizes, made in sets:
        for size, rgba in zip(sizes, made):
            Image.fromarray(rgba, "RGBA").save(icons / f"AppIcon{size}.png", optimize=False)
    (pictures / "AppIcon.ico").write_bytes(ico_bytes(images))


# --- The photograph ---------------------------------------------------------------------

def photo(render_path, out_path):
    """The transparent film with its caught shadows, flattened on white, as a baseline JPEG
    with full-resolution colour."""
    rgba = np.asarray(Image.open(render_path).convert("RGBA"), np.float64)
    alpha = rgba[..., 3:] / 255
    flat = to_bytes(rgba[..., :3] * alpha + 255 * (1 - alpha))
    Image.fromarray(flat, "RGB").save(out_path, "JPEG", quality=92, subsampling=0,
                                      progressive=False, optimize=False)


def main():
    renders, pictures, icons = (Path(p) for p in sys.argv[1:4])
    for kind in range(1, 11):
        opaque_picture(renders / f"Bottle{kind}.png", pictures, f"Bottle{kind}")
    mugs(renders / "Mug.png", pictures)
    ok_button(renders / "OkBottle.png", pictures)
    icon(renders, pictures, icons)
    for _, suffix in SCALES:
        photo(renders / f"AboutPhoto{suffix}.png", pictures / f"AboutPhoto{suffix}.jpg")


if __name__ == "__main__":
    main()
