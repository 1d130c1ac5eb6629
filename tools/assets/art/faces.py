"""The face that every creature shares, about 130 units wide and drawn around the origin."""

from .svg import INK, PINK, WHITE, at, circle, ellipse, line, pair, path


def _open_eyes(look=0):
    def eye(x):
        return (ellipse(x, -6, 11.5, 14.5, INK) + circle(x - 3.5 + look, -12, 4.8, WHITE)
                + circle(x + 4 + look, 0, 2.2, WHITE, opacity=0.8))

    return eye(-31 + look) + eye(31 + look)


_SMILE = line("M-10 15Q0 25 10 15", INK, 4.5)
_LAUGH = (line("M-13 13H13Q12 33 0 33Q-12 33-13 13Z", INK, 3, INK)
          + path("M-8 28Q0 19 8 28Q0 36-8 28Z", PINK.base))
_GASP = ellipse(0, 22, 6, 7, INK)

_MOODS = {
    "calm": _open_eyes() + _SMILE,
    "glad": _open_eyes() + _LAUGH,
    "happy": pair(line("M20-1Q31-20 42-1", INK, 6)) + _LAUGH,
    "wink": (ellipse(-31, -6, 11.5, 14.5, INK) + circle(-34.5, -12, 4.8, WHITE)
             + line("M41-14L22-5L41 2", INK, 6) + _LAUGH),
    "sad": (_open_eyes() + pair(line("M22-33Q32-25 44-25", INK, 4))
            + line("M-10 25Q0 15 10 25", INK, 4.5)
            + path("M42 8Q55 27 42 29Q30 27 42 8Z", "#7CCBFF")),
    "puzzled": _open_eyes(3) + line("M24-32Q34-39 45-32M-6 21L9 18", INK, 4.5),
    "asleep": pair(line("M20-4Q31 8 42-4", INK, 5.5)) + _GASP,
    "curious": _open_eyes(3) + _GASP,
    "bold": _open_eyes() + pair(line("M19-24L41-33", INK, 5)) + _LAUGH,
}


def face(x, y, mood="calm", scale=1):
    cheeks = pair(ellipse(50, 15, 12, 7.5, "#FFA3C0", opacity=0.9))
    return at(x, y, cheeks, _MOODS[mood], scale=scale)
