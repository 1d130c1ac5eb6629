"""The word mark, the app icon, the default avatar and the plain band that bars tint."""

from .pibbo import head
from .svg import (BRAND, GOLD, LILAC, TINT, WHITE, at, circle, line, path, rect, save,
                  save_icon, sparkle, star)


def word_mark(colour):
    """The name in 400 x 160 units; its "o" is a map pin and its "i" carries Pibbo's star."""
    return (line("M20 32H96M58 32V128M116 128V68M116 96Q120 66 148 68"
                 "M274 68L300 128L326 68M366 74V128", colour, 26)
            + path("M207 52A44 44 0 0 1 251 96C251 120 226 140 213 153Q207 158 201 153"
                   "C188 140 163 120 163 96A44 44 0 0 1 207 52Z"
                   "M207 78A18 18 0 0 0 207 114A18 18 0 0 0 207 78Z", colour, fill_rule="evenodd")
            + star(367, 30, 25, GOLD, 12))


def draw():
    save("art/brand/logo", 400, 160, word_mark(BRAND))
    save("art/brand/logo_white", 400, 160, word_mark(WHITE))
    save_icon("art/brand/app_icon", rect(-128, -128, 256, 256, 58, LILAC),
              circle(0, 8, 108, WHITE, opacity=0.7), at(0, 14, head("glad")),
              sparkle(-92, -84, 14), sparkle(98, -62, 9), size=512)
    save("art/brand/band", 16, 16, rect(0, 0, 16, 16, 0, WHITE))
    save_icon("art/brand/default_avatar", rect(-128, -128, 256, 256, 0, TINT),
              at(0, 14, head(), scale=0.92), size=192)
