"""Digits and the few capitals that coins need, as strokes 60 units tall."""

from .svg import WHITE, at, line

_STROKES = {
    "0": "M0-30C-25-30-25 30 0 30C25 30 25-30 0-30Z",
    "1": "M-11-20L5-30V30",
    "2": "M-17-17C-14-36 20-34 17-12C15 2-8 14-18 30H19",
    "3": "M-16-22C-6-37 22-30 15-11Q11-2-2-2C26-2 24 30 0 30Q-12 30-18 21",
    "4": "M9 30V-30L-20 14H21",
    "5": "M16-30H-12L-15-3C24-16 28 30-1 30Q-12 30-18 22",
    "6": "M12-29C-10-32-19-10-18 10C-17 37 19 36 19 12C19-10-12-11-18 10",
    "7": "M-18-30H18L-5 30",
    "8": "M0-3C-22-5-21-30 0-30C21-30 22-5 0-3C-26-1-24 30 0 30C24 30 26-1 0-3Z",
    "9": "M-12 29C10 32 19 10 18-10C17-37-19-36-19-12C-19 10 12 11 18-10",
    "D": "M-19-30H-4C34-30 34 30-4 30H-19Z",
    "G": "M22-19C13-35-26-34-26 0C-26 36 24 36 24 4H3",
    "M": "M-25 30V-28L0 8L25-28V30",
    "O": "M0-29A27 29 0 0 0 0 29A27 29 0 0 0 0-29Z",
    "P": "M-15 30V-30H3C28-30 28 7 3 7H-15",
    "Q": "M0-29A27 28 0 0 0 0 27A27 28 0 0 0 0-29ZM7 10L27 31",
    "T": "M-23-27H23M0-27V31",
    "?": "M-17-16C-15-37 20-36 18-14C17-2 0-3 0 10M0 30V30.5",
    "%": "M18-28L-18 28M-16-20V-19M16 20V19",
}
_ADVANCE = 48


def letters(x, y, text, height, colour=WHITE, shade=None):
    """Centred text, with a drop shadow in `shade` if one is given."""

    def row(stroke):
        first = -_ADVANCE * (len(text) - 1) / 2
        return "".join(at(first + i * _ADVANCE, 0, line(_STROKES[character], stroke, 14))
                       for i, character in enumerate(text))

    return at(x, y, at(0, 4, row(shade)) if shade else "", row(colour), scale=height / 60)
