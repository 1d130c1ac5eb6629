"""Pibbo, the mascot: a round violet creature with a star on its sprout."""

from .faces import face
from .svg import (GOLD, LILAC, PINK, SKY, VIOLET, WHITE, at, circle, ellipse, flipped, gloss, line,
                  pair, path, ring, save_icon, shadow, sparkle, star)

_BODY = "M0-72C54-72 88-30 88 22C88 70 52 94 0 94C-52 94-88 70-88 22C-88-30-54-72 0-72Z"
_ARM_DOWN = "M76 30Q92 40 94 56"
_ARM_UP = "M76 22Q98 10 104-16"


def _arm(outline, tone):
    return line(outline, tone.base, 24)


def head(mood="calm", tone=VIOLET, droop=0):
    """The body with ears, sprout and face, but no limbs."""
    sprout = line("M0 0Q-2-18 10-28", tone.dark, 6) + star(14, -34, 17, GOLD, 14)
    ear = at(54, -58, ellipse(0, 0, 19, 23, tone.base), ellipse(0, -2, 9, 13, PINK.light), turn=32)
    return (at(0, -69, sprout, turn=droop) + pair(ear) + path(_BODY, tone)
            + path("M86 42C78 78 44 94 0 94C-44 94-78 78-86 42C-60 92 60 92 86 42Z", tone.dark,
                   opacity=0.45)
            + path("M0-30C42-30 70-12 70 20C70 52 40 66 0 66C-40 66-70 52-70 20C-70-12-42-30 0-30Z",
                   LILAC.light)
            + gloss(-38, -48, 17, 7, -27) + face(0, 16, mood))


def pibbo(mood="calm", left=_ARM_DOWN, right=_ARM_DOWN, tone=VIOLET, droop=0):
    return (pair(ellipse(36, 96, 24, 13, tone.dark)) + flipped(_arm(left, tone))
            + _arm(right, tone) + head(mood, tone, droop))


def magnifier():
    return (line("M24 24L50 50", GOLD.dark, 14) + circle(0, 0, 32, SKY.light, opacity=0.45)
            + ring(0, 0, 32, GOLD.base, 10) + line("M-19-6Q-16-17-6-19", WHITE, 5))


def _snore(x, y, scale):
    return at(x, y, line("M-8-8H8L-8 8H8", VIOLET.light, 5), scale=scale, turn=12)


def _paw(x, y):
    return circle(x, y, 14, VIOLET.base)


def poses():
    question = (line("M-11-10C-10-25 13-25 12-9C11 0 0-1 0 9", GOLD.base, 8)
                + circle(0, 23, 5, GOLD.base))
    return {
        "idle": pibbo(),
        "wave": (at(0, 0, pibbo("glad", right=_ARM_UP), turn=-5)
                 + line("M98-52Q112-51 119-39", LILAC.dark, 4)),
        "happy": (at(0, -5, pibbo("happy", _ARM_UP, _ARM_UP)) + sparkle(-98, -72, 16)
                  + sparkle(102, -66, 12, PINK.base) + sparkle(-66, -104, 8, SKY.base)),
        "sad": pibbo("sad", droop=48),
        "think": (at(0, 0, pibbo("puzzled", right="M60 40L62 42"), _paw(30, 62), turn=-6)
                  + at(96, -82, question, turn=14)),
        "sleep": (at(0, 0, pibbo("asleep", droop=-55), turn=7) + _snore(90, -66, 0.9)
                  + _snore(110, -98, 1.3)),
        "point": at(-8, 0, pibbo("wink", right="M76 24L112 10"),
                    line("M114 6L128 0", VIOLET.base, 10)),
        "search": (pibbo("curious", right="M76 34Q94 44 94 60") + at(38, 10, magnifier())
                   + _paw(86, 58)),
    }


def draw():
    for name, pose in poses().items():
        save_icon(f"art/pibbo/{name}", shadow(0, 112, 76), at(0, 4, pose, scale=0.97), size=320)
    save_icon("art/pibbo/face", at(0, 15, head("glad"), scale=1.14), size=160)
