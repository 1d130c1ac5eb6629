"""The bakery's products, as their packaging shows them: the store popup's icons and the pictures that the camera
looks for. Busy borders and patterns give the camera corners to hold on to; no two pictures share a layout."""

import random
import shutil
import subprocess

from .svg import (ASSETS, BROWN, CREAM, GOLD, PINK, RED, SKY, VIOLET, WHITE, at, circle, ellipse, gloss, group,
                  line, path, rect, save, soft, sparkle, star)

DATA_SET = "TroviStoreProducts"
SIZE = 512


def _border(tone, seed):
    """A frame of tiles in three strengths, laid out by the seed so that each package's frame is its own."""
    dice = random.Random(seed)
    shades = (tone.light, tone.base, tone.dark, WHITE)
    tiles = []
    for i in range(16):
        for x, y in ((i * 32, 0), (i * 32, SIZE - 32), (0, i * 32), (SIZE - 32, i * 32)):
            tiles.append(rect(x + 2, y + 2, 28, 28, 6, dice.choice(shades)))
    return "".join(tiles)


def _dots(tone, seed, count=40):
    dice = random.Random(seed)
    return "".join(circle(dice.randint(48, SIZE - 48), dice.randint(48, SIZE - 48), dice.randint(4, 12),
                          dice.choice((tone.light, tone.base, WHITE)), opacity=0.8) for _ in range(count))


def strawberry_cake():
    berry = group(soft("M0-26C22-26 30-8 22 10C14 26 4 32 0 32C-4 32-14 26-22 10C-30-8-22-26 0-26Z", RED, 6),
                  path("M-14-26L0-16L14-26L6-36L0-28L-6-36Z", "#38993F"),
                  *(circle(x, y, 2.5, GOLD.light) for x, y in ((-8, -6), (8, -4), (0, 8), (-10, 12), (10, 14))))
    layers = "".join(rect(112, 250 + k * 44, 288, 44, 8, tone)
                     for k, tone in enumerate((CREAM, PINK, CREAM, PINK)))
    return (rect(0, 0, SIZE, SIZE, 0, PINK.light) + _dots(PINK, 1) + _border(PINK, 2)
            + ellipse(256, 450, 190, 26, "#FFFFFF") + layers
            + path("M104 250Q104 200 256 196Q408 200 408 250Z", CREAM)
            + "".join(at(x, 200, berry, scale=1.1, turn=t) for x, t in ((160, -12), (256, 0), (352, 14)))
            + gloss(180, 290, 40, 10) + star(420, 110, 26, GOLD) + sparkle(92, 112, 18))


def choco_muffin():
    stripes = "".join(path(f"M{150 + k * 36} 300L{162 + k * 30} 440H{190 + k * 30}L{186 + k * 36} 300Z",
                           SKY.dark if k % 2 else SKY.base) for k in range(6))
    chips = "".join(circle(x, y, 9, BROWN.dark) for x, y in
                    ((200, 220), (250, 190), (300, 230), (230, 262), (330, 180), (180, 270), (290, 270)))
    return (rect(0, 0, SIZE, SIZE, 0, SKY.light) + _dots(SKY, 3, 30) + _border(SKY, 4)
            + "".join(line(f"M48 {y}H464", WHITE, 6, opacity=0.6) for y in (96, 120))
            + stripes + soft("M130 300C110 200 190 130 256 130C322 130 402 200 382 300Z", BROWN, 20)
            + chips + gloss(210, 180, 40, 14) + at(400, 420, star(0, 0, 30, GOLD), turn=12))


def croissant():
    segments = "".join(at(256 + dx, 270 + dy, soft("M-40-50C-10-70 10-70 40-50L30 50C10 60-10 60-30 50Z",
                                                   GOLD if k % 2 else BROWN, 16), turn=turn)
                       for k, (dx, dy, turn) in enumerate(((-150, 40, -50), (-90, -10, -25), (0, -30, 0),
                                                            (90, -10, 25), (150, 40, 50))))
    return (rect(0, 0, SIZE, SIZE, 0, VIOLET.light) + _border(VIOLET, 5)
            + "".join(rect(64 + k * 48, 400, 24, 48, 6, WHITE if k % 2 else VIOLET.dark) for k in range(8))
            + segments + gloss(230, 230, 50, 12) + sparkle(110, 110, 20) + sparkle(400, 100, 14, WHITE))


PRODUCTS = {"strawberry_cake": strawberry_cake, "choco_muffin": choco_muffin, "croissant": croissant}


def draw():
    """The SVG of each product, and its JPEG icon in the data set's folder, which the ffmpeg program renders."""
    icons = ASSETS / "Icon" / DATA_SET
    icons.mkdir(parents=True, exist_ok=True)
    for name, figure in PRODUCTS.items():
        save(f"art/products/{name}", SIZE, SIZE, figure())
        if shutil.which("ffmpeg"):
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", str(ASSETS / f"art/products/{name}.svg"),
                            "-q:v", "3", str(icons / f"{name}.jpg")], check=True, stdin=subprocess.DEVNULL)
