"""The leaflet mall's category buttons: one sheet of fourteen, named by the categories' button names."""

from . import things
from .svg import (BROWN, CREAM, GOLD, GREEN, LILAC, MINT, ORANGE, PINK, RED, SILVER, SKY, SNOW, VIOLET,
                  WHITE, at, circle, ellipse, gloss, heart, line, pair, rect, save_icon, soft, sparkle, star)


def best():
    return (star(0, 6, 112, GOLD.dark) + star(0, -2, 112, GOLD) + at(0, 0, star(0, 0, 52, WHITE), opacity=0.35)
            + sparkle(-92, -84, 20) + sparkle(96, 70, 14))


def chicken():
    """A drumstick."""
    bone = (rect(24, 22, 70, 32, 16, SILVER.dark) + circle(96, 20, 22, SILVER.dark) + circle(96, 58, 22, SILVER.dark)
            + rect(24, 26, 70, 24, 12, SNOW) + circle(96, 20, 17, SNOW) + circle(96, 58, 17, SNOW))
    meat = (ellipse(-24, -16, 88, 74, BROWN.dark) + ellipse(-28, -24, 86, 70, ORANGE)
            + line("M-76 4Q-44 26-6 10", ORANGE.dark, 8, opacity=0.6) + gloss(-64, -58, 24, 10))
    return at(-6, 6, bone, meat, turn=-24)


def pizza():
    slice_ = "M-96-78Q0-112 96-78L0 108Z"
    pepperoni = "".join(circle(x, y, 15, RED.base) for x, y in ((-34, -44), (30, -36), (-2, 12), (6, 58)))
    return (soft(slice_, GOLD.dark, 12) + at(0, 8, soft("M-84-66Q0-96 84-66L0 94Z", GOLD.light, 12))
            + soft("M-100-86Q0-120 100-86L92-64Q0-96-92-64Z", BROWN.base, 12) + pepperoni
            + pair(circle(46, 4, 7, GREEN.base)))


def snack():
    """A lunch box with rice, an egg and a sausage."""
    return (rect(-112, -70, 224, 164, 26, VIOLET.dark) + rect(-112, -78, 224, 160, 26, VIOLET)
            + rect(-94, -60, 100, 124, 14, SNOW) + rect(20, -60, 74, 56, 12, GOLD.light)
            + rect(20, 8, 74, 56, 12, LILAC.light)
            + circle(57, -32, 20, WHITE) + circle(57, -32, 11, GOLD.base)
            + rect(30, 26, 54, 22, 11, RED.base) + line("M-78-34H-10", WHITE, 8, opacity=0.7))


def cafe():
    steam = line("M-30-112Q-14-94-30-76M10-116Q26-98 10-80", SILVER.dark, 9)
    return (steam + line("M64-28Q112-28 104 18Q98 50 62 48", BROWN.dark, 16)
            + soft("M-84-54H78L64 84Q60 100 44 100H-50Q-66 100-70 84Z", BROWN, 16)
            + rect(-92, -64, 178, 26, 13, CREAM) + ellipse(-3, -51, 74, 8, BROWN.dark)
            + heart(0, 22, 30, CREAM.light))


def dessert():
    """A slice of strawberry cake."""
    return (soft("M-104-24L70-92L104-24V96H-104Z", CREAM.dark, 12)
            + soft("M-104-24L70-92L104-24V86H-104Z", CREAM, 12)
            + rect(-104, 18, 208, 18, 0, PINK.base) + rect(-104, 56, 208, 12, 0, PINK.light)
            + soft("M-110-24L70-96L110-28Q0-8-110-24Z", WHITE, 8)
            + at(40, -84, soft("M0-30C34-30 34 16 0 30C-34 16-34-30 0-30Z", RED, 14))
            + line("M32-118L40-110L50-120", GREEN.base, 7))


def fastfood():
    return (soft("M-104-8C-104-110 104-110 104-8Z", ORANGE, 18)
            + "".join(ellipse(x, y, 7, 4, CREAM.light) for x, y in ((-40, -56), (4, -72), (44, -50), (-6, -36)))
            + soft("M-112 4H112L96 26H-96Z", GREEN.base, 8) + rect(-106, 22, 212, 26, 12, BROWN.dark)
            + rect(-100, 46, 200, 14, 7, GOLD.base) + soft("M-104 60H104Q104 100 64 100H-64Q-104 100-104 60Z",
                                                           ORANGE, 14))


def korean_cuisine():
    """A bowl of rice with chopsticks."""
    return (line("M26-116L96-30M54-122L110-44", BROWN.base, 10)
            + circle(-6, -30, 60, SNOW) + circle(-40, -22, 40, SNOW) + circle(30, -22, 40, SNOW)
            + soft("M-110-20H110Q104 72 40 94H-40Q-104 72-110-20Z", SKY, 18)
            + rect(-36, 90, 72, 16, 8, SKY.dark) + line("M-84 10Q-74 42-44 62", WHITE, 9, opacity=0.5))


def japaness_cuisine():
    """Two pieces of salmon sushi."""
    def piece():
        return (rect(-46, -6, 92, 60, 26, SNOW) + soft("M-56-22Q0-48 56-22L50 10Q0-10-50 10Z", ORANGE, 12)
                + line("M-30-20Q-24-10-30 2M0-26Q6-16 0-6M30-20Q36-10 30 2", WHITE, 5, opacity=0.6))

    return (rect(-116, 52, 232, 36, 14, BROWN.dark) + rect(-116, 46, 232, 32, 14, BROWN)
            + at(-56, 0, piece()) + at(56, 0, piece()))


def west_cuisine():
    """Spaghetti on a plate, with a fork."""
    noodles = line("M-60 0Q-30-36 0-6T60-8M-54 22Q-18-10 14 20T60 12M-40-24Q0-50 40-26", GOLD.base, 9)
    return (ellipse(0, 24, 116, 70, SILVER.dark) + ellipse(0, 16, 116, 70, WHITE) + ellipse(0, 16, 80, 46, SILVER.light)
            + noodles + circle(-10, -6, 16, RED.base) + circle(24, 14, 12, RED.base)
            + line("M96-112V-40M84-112V-74M108-112V-74M84-74Q96-62 108-74", SILVER.dark, 7))


def beauty():
    """A lipstick."""
    return at(0, 0, soft("M-26-112L26-94V-44H-26Z", RED, 10), rect(-36, -48, 72, 40, 8, GOLD),
              rect(-44, -12, 88, 124, 22, VIOLET), line("M-24 8V92", WHITE, 8, opacity=0.4),
              sparkle(78, -72, 22, PINK.base), turn=14)


def book():
    return (soft("M-110-76Q-50-96 0-70Q50-96 110-76V92Q50 72 0 98Q-50 72-110 92Z", MINT.dark, 12)
            + soft("M-100-82Q-50-100-6-78V86Q-50 64-100 82Z", WHITE, 10)
            + soft("M100-82Q50-100 6-78V86Q50 64 100 82Z", SNOW, 10)
            + line("M-82-44Q-50-58-24-44M-82-10Q-50-24-24-10M24-44Q50-58 82-44M24-10Q50-24 82-10", SILVER.dark, 7)
            + rect(54, -104, 20, 56, 0, RED.base))


def sheet():
    return {"best": best(), "chicken": chicken(), "pizza": pizza(), "snack": snack(), "cafe": cafe(),
            "dessert": dessert(), "fastfood": fastfood(), "korean_cuisine": korean_cuisine(),
            "japaness_cuisine": japaness_cuisine(), "west_cuisine": west_cuisine(), "mart": things.storefront(),
            "beauty": beauty(), "voucher": things.voucher(), "book": book()}


def draw():
    # The shop page reads the sheet of the newer atlas, the leaflet mall's category buttons that of the older one.
    for atlas in ("atlas_new", "atlas"):
        for name, icon in sheet().items():
            save_icon(f"ui/{atlas}/uishoppage/UIShopPage/{name}", icon, size=64)
