"""Particle sprites (white, to be tinted) and the sights of the monster hunt."""

from .svg import (GOLD, RED, WHITE, at, circle, glow, line, path, polar, rect, ring, save_icon, soft,
                  sparkle, star, star_outline)

_SIGHTS = "ui/atlas_new/uiarviewmonstertarget/UIARViewMonsterTarget"


def sight(colour):
    corners = "".join(at(0, 0, line("M-38-106A113 113 0 0 1 38-106", colour, 11), turn=turn)
                      for turn in range(45, 360, 90))
    return corners + ring(0, 0, 113, colour, 3, opacity=0.7)


def rays(colour=WHITE):
    return "".join(at(0, 0, path("M0 0L-15-126H15Z", colour), turn=turn) for turn in range(0, 360, 30))


def draw():
    puffs = (circle(*polar(48, turn), 72, glow(WHITE)) for turn in range(0, 360, 60))
    particles = {
        "spark": circle(0, 0, 80, glow(WHITE)) + sparkle(0, 0, 124, WHITE),
        "star": star(0, 6, 120, WHITE),
        "glow": circle(0, 0, 128, glow(WHITE)),
        "smoke": circle(0, 0, 110, glow(WHITE)) + "".join(puffs),
        "ring": ring(0, 0, 112, WHITE, 26, opacity=0.3) + ring(0, 0, 112, WHITE, 12),
        "burst": soft(star_outline(118, 58, 9), WHITE),
        "confetti": rect(-44, -96, 88, 192, 20, WHITE),
        "rays": rays(),
    }
    for name, particle in particles.items():
        save_icon(f"art/particles/{name}", particle)
    for name, colour in {"default": GOLD.base, "boss": RED.base}.items():
        save_icon(f"{_SIGHTS}/{name}_bg", circle(0, 0, 113, colour, opacity=0.22),
                  ring(0, 0, 113, colour, 8), size=256)
        save_icon(f"{_SIGHTS}/{name}_outline", sight(WHITE), size=256)
