"""Map pins, whose tip is at the bottom centre, and the marks that lie on the ground."""

from . import things
from .monsters import MONSTERS
from .pibbo import head
from .svg import (BRAND, GOLD, INK, MINT, ORANGE, PINK, RED, SILVER, SKY, SLATE, VIOLET, WHITE, at,
                  circle, ellipse, glow, line, path, rect, ring, save, save_icon, star)

_SHEET = "ui/atlas/uimonsterpin/UIMonsterPin"
_OUTLINE = ("M64 4A60 60 0 0 1 124 64C124 104 88 124 69 153Q64 159 59 153"
            "C40 124 4 104 4 64A60 60 0 0 1 64 4Z")
_CHIPS = {10: SILVER, 100: MINT, 1000: SKY, 5000: PINK, 10000: GOLD}


def _frame(tone, content=""):
    return (line(_OUTLINE, WHITE, 5, tone) + circle(64, 64, 48, WHITE)
            + (at(64, 64, content, scale=0.33) if content else ""))


def pin(tone, content):
    """A pin for use inside a larger picture, with its tip at the origin."""
    return at(-64, -158, _frame(tone, content))


def _chip(tone):
    notches = "".join(at(0, 0, rect(-14, -108, 28, 26, 6, WHITE), turn=turn)
                      for turn in range(0, 360, 45))
    return circle(0, 0, 116, tone.dark) + notches + circle(0, 0, 76, tone) + star(0, 2, 48, WHITE)


def _range(colour):
    return circle(0, 0, 125, colour, opacity=0.16) + ring(0, 0, 125, colour, 3, opacity=0.8)


def _draw_pins():
    for name, (figure, tone) in MONSTERS.items():
        save(f"{_SHEET}/{name}", 128, 160, _frame(tone, at(0, 0, figure(), scale=1.12)))
    kinds = {
        "boss": (RED, MONSTERS["Dokkaebi"][0]()),
        "event_monster": (ORANGE, things.gift()),
        "mileage_monster": (VIOLET, at(0, 10, head("glad"), scale=1.1)),
        "token": (VIOLET, things.coin("Q", VIOLET)),
        "event_token": (PINK, things.coin("Q", PINK)),
        "user_token": (MINT, things.friends()),
        "random_token": (GOLD, things.coin("?")),
        "store_token": (SKY, things.storefront()),
        "recognition": (SLATE, things.camera()),
        "random_box": (GOLD, things.random_box()),
        "video": (PINK, things.video()),
    }
    for name, (tone, content) in kinds.items():
        save(f"art/pins/{name}", 128, 160, _frame(tone, content))
        save(f"art/pins/{name}_frame", 128, 160, _frame(tone))


def _draw_ground_marks():
    for name, colour in {"brand": BRAND, "boss": RED.base, "token": GOLD.base, "white": WHITE}.items():
        save_icon(f"art/pins/range_{name}", _range(colour), size=512)
    save_icon("art/pins/range_sweep", path("M0 0V-125A125 125 0 0 1 88-88Z", BRAND, opacity=0.14),
              path("M0 0L48-115A125 125 0 0 1 88-88Z", BRAND, opacity=0.14),
              line("M0 0L88-88", BRAND, 2, opacity=0.6), size=512)
    save("art/pins/shadow", 128, 64, ellipse(64, 32, 64, 32, glow(INK), opacity=0.45))
    save_icon("art/pins/player", path("M0-124L44-62H-44Z", BRAND), circle(0, 0, 76, WHITE),
              circle(0, 0, 56, VIOLET))
    save_icon("art/pins/coin_back", things.coin(""))


def draw():
    _draw_pins()
    _draw_ground_marks()
    save_icon(f"{_SHEET}/QRB_token", things.coin("Q", VIOLET))
    for points, tone in _CHIPS.items():
        save_icon(f"{_SHEET}/chip_{points}", _chip(tone), size=64)
