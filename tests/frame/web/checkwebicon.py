# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
"""Code Pelmar tests: the page's icon, made at build time from the 256 px icon image by
art/source/webicon.py, against the sizes that compose.py made from the icon's render. Made
by the same tool from the 256 px image, the committed 64 and 128 px images must come out
nearly alike: the same silhouette but for a few edge pixels, the same colours inside.

Usage: checkwebicon.py ART_DIR WORK_DIR
"""
import subprocess
import sys
from pathlib import Path

art, work = Path(sys.argv[1]), Path(sys.argv[2])
sys.path.insert(0, str(art / "source"))
import webicon  # noqa: E402

# Size, the share of pixels whose shown or hidden state may differ, the mean difference of a
# colour channel where both show the mug.
CASES = ((64, 0.03, 1.0), (128, 0.01, 1.0))

failures = []
work.mkdir(parents=True, exist_ok=True)
for size, edge, colour in CASES:
    made = work / f"AppIcon{size}.png"
    subprocess.run([sys.executable, str(art / "source" / "webicon.py"),
                    str(art / "icons" / "AppIcon256.png"), str(size), str(made)], check=True)
    width, height, ours = webicon.read_rgba(made)
    _, _, theirs = webicon.read_rgba(art / "icons" / f"AppIcon{size}.png")
    if (width, height) != (size, size):
        failures.append(f"{size} px: made {width} x {height}")
        continue
    masks = channel = count = 0
    for row, other in zip(ours, theirs):
        for x in range(0, len(row), 4):
            shown, other_shown = row[x + 3] == 255, other[x + 3] == 255
            masks += shown != other_shown
            if shown and other_shown:
                channel += sum(abs(row[x + k] - other[x + k]) for k in range(3))
                count += 3
    masks /= size * size
    channel /= max(count, 1)
    print(f"{size} px: silhouettes differ in {masks:.2%} of pixels, colours by {channel:.2f} on average")
    if masks > edge or channel > colour:
        failures.append(f"{size} px is not the committed image: {masks:.2%} of the silhouette, "
                        f"{channel:.2f} of colour")
if failures:
    sys.exit("\n".join(failures))
