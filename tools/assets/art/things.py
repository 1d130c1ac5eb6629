"""Everyday objects, each drawn around the origin within 128 units of it."""

from .lettering import letters
from .svg import (BRAND, BROWN, CREAM, GOLD, GREEN, INK, LILAC, MINT, ORANGE, PINK, RED, SILVER,
                  SKY, SLATE, SNOW, VIOLET, WHITE, at, circle, gloss, heart, line, pair,
                  path, rect, soft, sparkle, star)

_PIN_OUTLINE = ("M0-116A88 88 0 0 1 88-28C88 28 36 74 10 112Q0 124-10 112"
               "C-36 74-88 28-88-28A88 88 0 0 1 0-116Z")


def coin(letter="P", tone=GOLD):
    mark = letters(0, -6, letter, 86, WHITE, tone.dark) if letter else ""
    return (circle(0, 7, 110, tone.dark) + circle(0, -4, 110, tone)
            + circle(0, -4, 84, tone.dark, opacity=0.55) + circle(0, -1, 81, tone.base) + mark
            + line("M-88-44A97 97 0 0 1-42-91", WHITE, 9, opacity=0.65))


def coin_pile():
    layers = (rect(-112, y, 132, 32, 16, GOLD.dark) + rect(-112, y - 4, 132, 26, 13, GOLD)
              for y in range(70, -70, -30))
    return "".join(layers) + at(46, 34, coin(), scale=0.64) + sparkle(70, -74, 26)


def battery(tone=MINT):
    return (rect(-28, -118, 56, 36, 12, SILVER.dark) + rect(-70, -96, 140, 214, 34, tone.dark)
            + rect(-70, -96, 140, 200, 34, tone) + line("M-51-56V-10", WHITE, 9, opacity=0.5)
            + soft("M14-56L-32 14H-2L-12 66L34-6H4Z", WHITE, 10))


def shiny_heart(tone=RED):
    return heart(0, 8, 112, tone.dark) + heart(0, -4, 112, tone) + gloss(-62, -52, 24, 12, -45)


def gift(tone=PINK, ribbon=GOLD):
    bow = pair(line("M0-56C-20-116-82-98-56-64Q-46-54 0-56Z", ribbon.base, 15))
    return (bow + rect(-88, -20, 176, 132, 24, tone) + rect(-88, -10, 176, 24, 0, tone.dark)
            + rect(-104, -54, 208, 54, 18, tone) + rect(-19, -54, 38, 166, 0, ribbon)
            + rect(-19, 0, 38, 14, 0, ribbon.dark) + line("M-86-37H-52", WHITE, 8, opacity=0.55))


def _box_body(tone):
    return (rect(-90, -24, 180, 136, 26, tone.dark) + rect(-90, -24, 180, 124, 26, tone)
            + letters(0, 46, "?", 62, WHITE, tone.dark) + pair(sparkle(58, 50, 14, WHITE)))


def _box_lid(tone):
    return (star(0, -46, 36, GOLD) + rect(-104, -20, 208, 50, 18, tone.dark)
            + rect(-104, -26, 208, 46, 18, tone) + line("M-84-10H-46", WHITE, 8, opacity=0.55))


def random_box(tone=VIOLET):
    return _box_body(tone) + at(0, -38, _box_lid(tone))


def open_box(tone=VIOLET):
    return (path("M-66 10L-112-104H112L66 10Z", GOLD.light, opacity=0.4)
            + at(-30, -14, coin(), scale=0.34, turn=-18) + star(44, -40, 30, GOLD, 15)
            + sparkle(-72, -76, 18) + sparkle(4, -92, 22) + sparkle(84, -90, 12)
            + at(0, 20, _box_body(tone), scale=0.9))


def _stub(tone):
    outline = ("M-94-68H94Q114-68 114-48V-22A22 22 0 0 0 114 22V48Q114 68 94 68H-94Q-114 68-114 48"
               "V22A22 22 0 0 0-114-22V-48Q-114-68-94-68Z")
    perforation = "".join(circle(48, y, 5, WHITE, opacity=0.8) for y in range(-48, 49, 24))
    return at(0, 10, path(outline, tone.dark)) + path(outline, tone) + perforation


def coupon():
    return at(0, -4, _stub(RED), letters(-24, 0, "%", 68), turn=-12, scale=0.98)


def ticket():
    return at(0, -4, _stub(SKY), star(-24, 2, 44, WHITE), turn=-12, scale=0.98)


def trophy():
    return (pair(line("M62-78H102C108-22 78-8 50-4", GOLD.dark, 15))
            + rect(-14, 10, 28, 66, 0, GOLD.dark) + rect(-62, 66, 124, 46, 14, VIOLET)
            + rect(-28, 82, 56, 14, 7, GOLD.light)
            + soft("M-66-104H66V-48C66 50-66 50-66-48Z", GOLD, 14) + star(0, -42, 36, WHITE)
            + line("M-52-86V-52", WHITE, 8, opacity=0.55))


def wallet():
    return (at(-12, -52, rect(-70, -40, 140, 90, 14, MINT), turn=-12)
            + at(50, -62, coin(), scale=0.38) + rect(-108, -46, 212, 152, 30, VIOLET.dark)
            + rect(-108, -46, 212, 140, 30, VIOLET) + rect(34, 0, 82, 54, 22, VIOLET.dark)
            + circle(64, 27, 13, GOLD) + line("M-84-22H-36", WHITE, 8, opacity=0.45))


def place_pin(tone=RED):
    return path(_PIN_OUTLINE, tone) + circle(0, -28, 36, WHITE) + gloss(-48, -76, 20, 8, -45)


def folded_map():
    return (soft("M-108-24L-36-44L36-24L108-44V84L36 104L-36 84L-108 104Z", MINT, 14)
            + path("M-36-51L36-31V111L-36 91Z", MINT.dark, opacity=0.35)
            + line("M-86 70C-50 20-20 84 22 48T88 40", WHITE, 10)
            + at(8, -44, place_pin(), scale=0.64))


def pay_phone():
    def finder(x, y):
        return (rect(x - 16, y - 16, 32, 32, 7, "none", stroke=BRAND, stroke_width=8)
                + rect(x - 5, y - 5, 10, 10, 2, BRAND))

    dots = "".join(rect(x, y, 14, 14, 4, BRAND) for x, y in ((6, -2), (28, -2), (17, 10), (6, 22)))
    return (at(-14, 0, rect(-74, -116, 148, 232, 30, VIOLET), rect(-59, -92, 118, 172, 16, WHITE),
               finder(-24, -34), finder(24, -34), finder(-24, 16), dots,
               line("M-16 98H16", WHITE, 7)) + at(66, 66, coin("Q"), scale=0.44))


def shopping_bag():
    return (soft("M-72-44H72L86 100H-86Z", PINK, 26) + line("M-38-26V-66C-38-118 38-118 38-66V-26",
            PINK.dark, 14) + pair(circle(38, -24, 11, WHITE)) + heart(0, 38, 40, WHITE))


def exchange():
    arrow = line("M14-88Q82-88 86-30M64-46L86-24L108-48", MINT.base, 15)
    return (arrow + at(0, 0, arrow, turn=180) + at(-46, -44, coin("Q", VIOLET), scale=0.56)
            + at(44, 44, coin(), scale=0.56))


def credit_card():
    front = (rect(-106, -62, 212, 138, 22, VIOLET) + rect(-82, -30, 46, 36, 9, GOLD)
             + line("M-78 46H-50M-30 46H-2", WHITE, 10) + star(62, 38, 24, WHITE))
    return at(2, -22, rect(-98, -66, 196, 130, 22, SKY), turn=-14) + at(0, 22, front)


def voucher():
    return at(0, 0, rect(-110, -66, 220, 146, 22, GOLD.dark), rect(-110, -74, 220, 144, 22, GOLD),
              rect(-62, -74, 22, 144, 0, RED.base), rect(-110, -22, 220, 20, 0, RED.base),
              at(-51, -12, pair(line("M0 0C10-50 58-36 34-8Q24 0 0 0L24 34", RED.dark, 10))),
              letters(66, 33, "P", 38, WHITE, GOLD.dark), turn=-8)


def megaphone():
    return at(-8, 0, rect(-58, 20, 38, 82, 16, ORANGE.dark), soft("M-40-34L52-80V80L-40 34Z", ORANGE),
              rect(-104, -40, 74, 80, 28, VIOLET), rect(44, -92, 28, 184, 14, ORANGE.dark),
              line("M96-44L116-58M100 0H124M96 44L116 58", GOLD.base, 11), turn=-14, scale=0.96)


def gear():
    teeth = "".join(at(0, 0, rect(-24, -112, 48, 60, 14, SKY.dark), turn=turn)
                    for turn in range(0, 360, 45))
    return teeth + circle(0, 0, 84, SKY) + circle(0, 0, 46, SKY.dark) + circle(0, 0, 32, WHITE)


def checklist():
    rows = (line(f"M-52 {y}l12 12l20-24", MINT.base, 11) + line(f"M4 {y}H50", LILAC.dark, 11)
            for y in (-36, 12, 60))
    return (rect(-92, -98, 184, 214, 28, VIOLET) + rect(-74, -78, 148, 174, 16, WHITE)
            + rect(-40, -116, 80, 46, 16, GOLD) + "".join(rows))


def basketball():
    seams = "M0-106V106M-106 0H106M-74-76C-28-36-28 36-74 76M74-76C28-36 28 36 74 76"
    return (circle(0, 0, 110, ORANGE) + at(0, 0, line(seams, "#A8400E", 7), turn=20)
            + gloss(-42, -72, 22, 9, -30))


def friends():
    def person(tone):
        return (path("M-66 96C-72 0 72 0 66 96Q0 112-66 96Z", tone) + circle(0, -34, 46, CREAM)
                + path("M-48-32C-54-102 54-102 48-32Q20-40 4-60Q-16-38-48-32Z", tone.dark)
                + pair(circle(17, -24, 5, INK)) + line("M-8-8Q0-1 8-8", INK, 4))

    return at(54, -8, person(MINT), scale=0.88) + at(-40, 6, person(VIOLET))


def video():
    return (rect(-108, -76, 216, 166, 42, PINK.dark) + rect(-108, -86, 216, 164, 42, PINK)
            + soft("M-22-38L36-4L-22 30Z", WHITE, 18) + gloss(-72, -56, 18, 8))


def storefront():
    stripes = (path(f"M{x}-84h44v58a22 22 0 0 1-44 0Z", WHITE if i % 2 else RED.base)
               for i, x in enumerate(range(-110, 110, 44)))
    return (rect(-94, -40, 188, 144, 16, CREAM) + "".join(stripes)
            + rect(-114, -102, 228, 28, 14, RED.dark) + rect(-72, 18, 72, 52, 10, SKY)
            + rect(20, 18, 54, 86, 10, BROWN) + circle(32, 64, 5, GOLD.light))


def bell():
    return (circle(0, 84, 26, GOLD.dark) + circle(0, -98, 15, GOLD.dark)
            + soft("M0-86C52-86 64-46 64-8Q64 34 88 62H-88Q-64 34-64-8C-64-46-52-86 0-86Z", GOLD, 20)
            + line("M-46-14Q-46-52-24-64", WHITE, 9, opacity=0.55))


def padlock():
    return (line("M-48-10V-50C-48-116 48-116 48-50V-10", SILVER.dark, 22)
            + rect(-86, -26, 172, 136, 30, GOLD) + circle(0, 28, 19, BROWN.dark)
            + line("M0 34V68", BROWN.dark, 15))


def camera():
    return (rect(-46, -94, 92, 60, 20, SLATE.base) + rect(-110, -62, 220, 156, 34, SLATE)
            + circle(0, 16, 58, SNOW) + circle(0, 16, 42, SKY) + gloss(-14, 0, 14, 8)
            + circle(78, -32, 11, GOLD))


def stopwatch():
    return (rect(-28, -118, 56, 24, 12, RED.dark) + rect(-10, -100, 20, 30, 0, RED.dark)
            + circle(0, 16, 98, RED) + circle(0, 16, 74, WHITE)
            + line("M0-34V16L32 36", SLATE.base, 13))


def crown(tone=GOLD):
    tips = pair(circle(96, -50, 17, tone.light)) + circle(0, -84, 19, tone.light)
    return (soft("M-76 62L-94-42L-42 2L0-72L42 2L94-42L76 62Z", tone, 16) + tips
            + rect(-88, 56, 176, 34, 15, tone.dark) + soft("M0-4L16 18L0 40L-16 18Z", WHITE, 6))


def broken_signal():
    return (line("M-96-34Q0-118 96-34M-62 10Q0-46 62 10", SILVER.dark, 22)
            + circle(0, 58, 24, SILVER.dark) + circle(68, 62, 44, RED)
            + line("M53 47L83 77M83 47L53 77", WHITE, 11))


def tree():
    return (rect(-9, 20, 18, 90, 8, BROWN.base) + circle(-38, 0, 48, GREEN.dark)
            + circle(38, 0, 48, GREEN.base) + circle(0, -44, 60, GREEN))


def cloud():
    return path("M-70 40A36 36 0 0 1-66-32A54 54 0 0 1 36-44A42 42 0 1 1 62 40Z", WHITE)


def pointing_hand():
    """The fingertip is at (-20, -116)."""
    outline = ("M-40 20V-96C-40-122 0-122 0-96V-34C6-52 34-48 34-26C42-42 66-36 66-14"
               "C76-26 96-20 96 0V40Q96 76 72 96H-20Q-48 76-84 26C-98 4-72-12-56 4Z")
    return (line(outline, VIOLET.dark, 8, SNOW) + line("M0-34V0M34-26V4M66-14V10", VIOLET.dark, 6)
            + rect(-32, 88, 116, 34, 14, VIOLET))


def down_arrow(tone=GOLD):
    outline = "M-30-96H30V0H78L0 96L-78 0H-30Z"
    return soft(outline, WHITE, 40) + soft(outline, tone, 20) + line("M-18-84V-30", WHITE, 9,
                                                                     opacity=0.55)
