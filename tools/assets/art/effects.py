"""Particle sprites (white, to be tinted), the sights of the monster hunt and the basketball's countdown."""

from .lettering import letters
from .svg import (GOLD, ORANGE, RED, WHITE, at, circle, glow, line, path, polar, rect, ring, save_icon, soft,
                  sparkle, star, star_outline)

_SIGHTS = "ui/atlas_new/uiarviewmonstertarget/UIARViewMonsterTarget"


def sight(colour):
    corners = "".join(at(0, 0, line("M-38-106A113 113 0 0 1 38-106", colour, 11), turn=turn)
                      for turn in range(45, 360, 90))
    return corners + ring(0, 0, 113, colour, 3, opacity=0.7)


def rays(colour=WHITE):
    return "".join(at(0, 0, path("M0 0L-15-126H15Z", colour), turn=turn) for turn in range(0, 360, 30))


def countdown(text, tone):
    """A ball-orange disc with its number, or the word that starts the game."""
    return (circle(0, 8, 112, tone.dark) + circle(0, 0, 112, tone.base) + ring(0, 0, 96, tone.light, 6, opacity=0.6)
            + "".join(letters(48 * (2 * i - len(text) + 1), 0, character, 120 if len(text) == 1 else 80, WHITE,
                              tone.dark) for i, character in enumerate(text)))


def draw_countdown():
    for index, (text, tone) in enumerate((("3", ORANGE), ("2", ORANGE), ("1", ORANGE), ("GO", GOLD))):
        save_icon(f"art/basketball/countdown/{index}", countdown(text, tone), size=256)


def draw():
    draw_countdown()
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
