"""Shapes and the palette. Everything here stays inside SVG Tiny 1.2, which is all the app draws."""

import math
import re
from pathlib import Path
from typing import NamedTuple

ASSETS = Path(__file__).resolve().parents[3] / "assets"


class Tone(NamedTuple):
    """One colour in three strengths. As a fill it is a soft gradient, lit from the top left."""

    light: str
    base: str
    dark: str


VIOLET = Tone("#9A8FFF", "#6C5DFF", "#4636D9")
LILAC = Tone("#F7F6FF", "#DEDAFF", "#B9B1FA")
GOLD = Tone("#FFDD70", "#FFB020", "#E08700")
MINT = Tone("#8CF0CD", "#2FD0A0", "#0E9F74")
RED = Tone("#FF9088", "#F55252", "#CC2F3C")
PINK = Tone("#FFBBD6", "#FF7DB0", "#E04C8A")
ORANGE = Tone("#FFB866", "#FF8432", "#DD5A14")
SKY = Tone("#9BD8FF", "#43A8FA", "#1F7BD6")
GREEN = Tone("#A9E67E", "#62C554", "#38993F")
BROWN = Tone("#C98F5E", "#9C6238", "#70411F")
BRONZE = Tone("#F3BC90", "#D68A52", "#A55E2E")
CREAM = Tone("#FFF8E8", "#FFE6BD", "#E8BE85")
SILVER = Tone("#F1F4F8", "#C3CCD8", "#8F9BAC")
SLATE = Tone("#6B7390", "#434A68", "#2A2F47")
SNOW = Tone("#FFFFFF", "#F1F5FF", "#C9D6F2")

BRAND = "#5B4BFF"
TINT = "#EFEDFF"
INK = "#241F4D"
WHITE = "#FFFFFF"


def _value(value):
    if isinstance(value, Tone):
        return f"url(#lit_{value.light[1:]}_{value.base[1:]})"
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _attributes(values):
    return "".join(f' {key.replace("_", "-")}="{_value(value)}"' for key, value in values.items())


def _element(name, **values):
    return f"<{name}{_attributes(values)}/>\n"


def circle(x, y, radius, fill, **style):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, corner, fill, **style):
    return _element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **style)


def path(outline, fill, **style):
    return _element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, fill="none", **style):
    return path(outline, fill, stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **style)


def soft(outline, fill, rounding=8):
    """A filled shape whose corners are rounded off, by growing it half of `rounding`."""
    return line(outline, fill, rounding, fill)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def group(*parts, **style):
    return f"<g{_attributes(style)}>\n{''.join(parts)}</g>\n"


def at(x, y, *parts, scale=1, turn=0, **style):
    """Places parts that were drawn around the origin."""
    transform = f"translate({_value(x)} {_value(y)})"
    transform += f" rotate({_value(turn)})" if turn else ""
    transform += f" scale({_value(scale)})" if scale != 1 else ""
    return group(*parts, transform=transform, **style)


def flipped(*parts):
    return group(*parts, transform="scale(-1 1)")


def pair(*parts):
    """The parts and their mirror image."""
    return "".join(parts) + flipped(*parts)


def polar(radius, degrees):
    """A point, measured clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 1), round(-radius * math.cos(angle), 1)


def star_outline(outer, inner, points=5):
    corners = (polar(inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in corners) + "Z"


def star(x, y, radius, fill, turn=0):
    return at(x, y, soft(star_outline(44, 23), fill, 14), scale=radius / 50, turn=turn)


def sparkle(x, y, radius, fill=GOLD.base):
    return at(x, y, path("M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z", fill),
              scale=radius / 10)


def heart(x, y, radius, fill, turn=0):
    outline = ("M0-24C10-48 50-46 50-12C50 12 22 32 6 43Q0 47-6 43"
               "C-22 32-50 12-50-12C-50-46-10-48 0-24Z")
    return at(x, y, path(outline, fill), scale=radius / 50, turn=turn)


def gloss(x, y, rx, ry, turn=-35, opacity=0.5):
    return at(x, y, ellipse(0, 0, rx, ry, WHITE, opacity=opacity), turn=turn)


def shadow(x, y, rx):
    return ellipse(x, y, rx, rx * 0.16, INK, opacity=0.1)


def fade(top, bottom):
    """A fill that runs straight down from one colour to the other."""
    return f"url(#down_{top[1:]}_{bottom[1:]})"


def glow(colour):
    """A fill that is solid in the middle and clear at the rim."""
    return f"url(#glow_{colour[1:]})"


def _stop(offset, colour, opacity=1):
    return f'<stop offset="{offset}" stop-color="#{colour}" stop-opacity="{opacity}"/>'


def _gradient(name):
    kind, *colours = name.split("_")
    if kind == "glow":
        falloff = ((0, 1), (0.3, 0.65), (0.65, 0.18), (1, 0))
        stops = "".join(_stop(offset, colours[0], opacity) for offset, opacity in falloff)
        return f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">{stops}</radialGradient>\n'
    x2, y2 = (0.35, 0.75) if kind == "lit" else (0, 1)
    stops = _stop(0, colours[0]) + _stop(1, colours[1])
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stops}</linearGradient>\n'


def save(resource, width, height, *parts):
    """Writes assets/<resource>.svg, defining every gradient that the parts use."""
    body = "".join(parts)
    gradients = "".join(map(_gradient, sorted(set(re.findall(r"url\(#(\w+)\)", body)))))
    definitions = f"<defs>\n{gradients}</defs>\n" if gradients else ""
    file = ASSETS / f"{resource}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" '
        f'height="{height}" viewBox="0 0 {width} {height}">\n{definitions}{body}</svg>\n',
        encoding="utf-8")


def save_icon(resource, *parts, size=128):
    """Writes a square picture from parts drawn around the origin, within 128 units of it."""
    save(resource, size, size, at(size // 2, size // 2, *parts, scale=size / 256))
