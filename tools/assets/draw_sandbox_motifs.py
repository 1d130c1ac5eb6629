#!/usr/bin/env python3
"""Draws the goods, animals and backdrops from which the sandbox server composes its pictures."""

import random

from art.svg import (BRONZE, BROWN, CREAM, GOLD, GREEN, INK, LILAC, MINT, ORANGE, PINK, RED, SILVER, SKY, SLATE, SNOW,
                     VIOLET, WHITE, at, circle, ellipse, fade, gloss, glow, heart, line, pair, path, polar, rect, save,
                     save_icon, soft, sparkle, star)

FOLDER = "../sandbox/data/pictures/motifs/"
WIDTH, HEIGHT = 360, 640


# Goods and animals are drawn around the origin, within 128 units of it.

def coffee():
    return [soft("M-58-58H58L44 108H-44Z", SNOW, 14), soft("M-59-14H59L53 62H-53Z", BRONZE, 8),
            circle(0, 24, 28, CREAM.light), at(0, 24, ellipse(0, 0, 13, 19, BROWN.dark),
                                               line("M1-16q-8 10-1 16t-1 16", CREAM.light, 3), turn=30),
            soft("M-48-96H48L56-70H-56Z", BROWN, 12), rect(-76, -76, 152, 24, 12, BROWN.dark),
            line("M-36-90H-8", WHITE, 5, opacity=0.4)]


def chicken():
    drumstick = [pair(circle(11, 92, 19, CREAM.dark)), line("M0 20V84", CREAM.dark, 26),
                 line("M0 20V84", CREAM.light, 18), pair(circle(11, 92, 15, CREAM.light)),
                 path("M0-104C70-104 72-20 20 36H-20C-72-20-70-104 0-104Z", ORANGE),
                 *(circle(x, y, 15, ORANGE) for x, y in ((-40, -82), (0, -98), (40, -82), (48, -44), (-48, -44))),
                 ellipse(0, -50, 46, 48, ORANGE),
                 *(line(f"M{x} {y}q5 6 11 0", ORANGE.dark, 4) for x, y in ((8, -70), (-22, -40), (16, -30), (-6, -4))),
                 gloss(-24, -72, 14, 7)]
    return [at(-42, 4, *drumstick, turn=-24, scale=0.92), at(40, 10, *drumstick, turn=22)]


def pizza():
    return [at(0, 0, soft("M-80-66Q0-104 80-66L0 108Z", GOLD, 14), line("M-78-58Q0-94 78-58", RED.base, 16),
               line("M-84-76Q0-116 84-76", BRONZE.base, 28), line("M-60-89Q-30-100 0-100", BRONZE.light, 7),
               *(circle(x, y, r, RED) for x, y, r in ((-30, -36, 19), (28, -22, 18), (-6, 32, 17))),
               *(gloss(x, y, 6, 3) for x, y in ((-36, -42), (22, -28), (-11, 26))),
               *(line(f"M{x} {y}l10 5", GREEN.dark, 7) for x, y in ((6, -54), (-30, 2), (14, 8), (-5, 68))), turn=16)]


def gimbap():
    fillings = (ORANGE, GREEN, GOLD, PINK, BROWN)
    roll = [circle(5, 8, 56, "#14261F"), circle(0, 0, 56, "#24402F"), circle(0, 0, 48, SNOW),
            *(circle(*polar(16, i * 72), 12, tone) for i, tone in enumerate(fillings))]
    return [at(0, -48, *roll), at(-58, 46, *roll), at(56, 46, *roll)]


def cake():
    return [ellipse(0, 82, 118, 26, SNOW), rect(-88, -16, 176, 100, 16, GOLD.light), rect(-88, 30, 176, 20, 0, PINK.base),
            path("M-92-14Q-92-40-64-40H64Q92-40 92-14V4q-15 26-31 0q-15 26-30 0q-16 26-31 0q-15 26-31 0"
                 "q-15 26-30 0q-16 26-31 0Z", WHITE),
            pair(circle(56, -42, 18, WHITE)), soft("M0-100C30-84 34-42 0-42C-34-42-30-84 0-100Z", RED, 10),
            *(ellipse(x, y, 2, 3, CREAM.light) for x, y in ((-10, -62), (8, -58), (0, -78), (13, -72)))]


def icecream():
    return [soft("M-44 14H44L0 116Z", BRONZE, 10), line("M-26 30L14 76M2 24L26 52M26 30L-14 76M-2 24L-26 52", BRONZE.dark, 3),
            circle(0, -14, 52, MINT), *(circle(x, 18, 17, MINT.base) for x in (-40, -14, 14, 40)),
            circle(0, -64, 44, PINK), *(circle(x, -36, 14, PINK.base) for x in (-33, -11, 11, 33)),
            gloss(-18, -82, 13, 7), circle(8, -110, 12, RED)]


def burger():
    return [path("M-92 52H92V64Q92 92 60 92H-60Q-92 92-92 64Z", ORANGE), rect(-102, 22, 204, 36, 18, BROWN.dark),
            soft("M-92 16H92L50 26L26 48L-4 26Z", GOLD, 8), rect(-94, 0, 188, 20, 10, RED),
            line("M-98-6q14 16 28 2t28 0t28 0t28 0t28 0t28 0t28-2", GREEN.base, 15),
            path("M-98-24C-98-116 98-116 98-24Q98-10 82-10H-82Q-98-10-98-24Z", ORANGE), gloss(-52, -58, 20, 8, opacity=0.35),
            *(at(x, y, ellipse(0, 0, 7, 3.5, CREAM.light), turn=x) for x, y in ((-14, -70), (20, -72), (48, -52), (8, -46), (-28, -40)))]


def dish(tone):
    return [rect(-40, 80, 80, 20, 8, tone.dark), path("M-110-6H110C110 120-110 120-110-6Z", tone),
            rect(-114, -12, 228, 16, 8, tone.light), line("M-84 26Q-74 54-48 66", WHITE, 7, opacity=0.3)]


def bowl():
    return [circle(-68, -18, 34, GREEN), circle(68, -18, 34, ORANGE), circle(-36, -46, 32, RED), circle(38, -46, 32, BROWN),
            ellipse(0, -34, 46, 32, WHITE), circle(0, -38, 19, GOLD), gloss(-6, -44, 6, 3), *dish(SLATE)]


def noodles():
    return [ellipse(0, -10, 96, 40, CREAM), *(line(f"M{-r} -8a{r} {r * 0.5} 0 0 1 {2 * r} 0", CREAM.dark, 4) for r in (30, 54, 78)),
            line("M-40-92L112-116", BROWN.base, 8), *(line(f"M{x}-98q-8 30 0 66", GOLD.light, 9) for x in (-14, 0, 14, 28)),
            line("M-40-78L114-92", BROWN.dark, 8), circle(-62, -22, 20, WHITE), circle(-62, -22, 10, GOLD),
            circle(62, -24, 12, GREEN), circle(78, -16, 10, GREEN), *dish(RED)]


def sushi():
    def piece(tone):
        return [rect(-62, -8, 124, 52, 26, SNOW), soft("M-68 6Q0-66 68 6Q0-10-68 6Z", tone, 22),
                *(line(f"M{x}-28l-12 26", WHITE, 4, opacity=0.6) for x in (-22, 6, 34))]
    return [pair(rect(50, 78, 26, 22, 5, BROWN)), rect(-120, 58, 240, 26, 10, BRONZE), at(42, -22, *piece(RED)),
            at(-34, 16, *piece(ORANGE))]


def bag():
    return [at(-34, -54, rect(-18, -58, 36, 110, 18, BRONZE), line("M-8-34l14-6M-8-12l14-6", CREAM.light, 5), turn=-14),
            rect(22, -78, 46, 70, 8, GOLD), rect(32, -94, 26, 18, 5, GREEN), circle(4, -38, 27, RED),
            soft("M-76-26H76L84 102H-84Z", SKY, 12), line("M-34 8C-34 62 34 62 34 8", WHITE, 9)]


def lipstick():
    return [at(-26, 0, soft("M-20-20V-76L20-104V-20Z", RED, 10), rect(-31, -26, 62, 52, 6, GOLD),
               rect(-38, 20, 76, 88, 12, SLATE), line("M-22 38V88M-11-68V-40", WHITE, 6, opacity=0.35), turn=-8),
            at(60, 56, rect(-32, -52, 64, 104, 12, PINK), heart(0, 0, 16, WHITE), turn=10), sparkle(62, -56, 22)]


def book():
    return [at(0, 0, rect(-76, -98, 156, 200, 16, VIOLET.dark), rect(-66, 66, 142, 26, 8, CREAM.light),
               rect(-76, -102, 156, 172, 16, VIOLET), rect(-54, -102, 5, 172, 0, VIOLET.dark), star(14, -40, 34, GOLD),
               line("M-20 18H48M-6 38H34", LILAC.base, 8), path("M34 78H58V118L46 108L34 118Z", RED.base), turn=-8)]


def animal(tone, ears, *marks, nose=INK):
    return [*ears, ellipse(0, 14, 98, 86, tone), *marks,
            pair(ellipse(62, 40, 15, 10, PINK.base, opacity=0.5), circle(38, 8, 10, INK), circle(41, 4, 3.5, WHITE)),
            *([ellipse(0, 30, 10, 7, nose), line("M-16 46q8 10 16-4q8 14 16 4", INK, 4)] if nose else [])]


def round_ears(tone, inner):
    return [pair(circle(68, -58, 32, tone), circle(68, -58, 17, inner))]


def pointed_ears(tone, inner):
    return [pair(soft("M24-60L82-98L88-24Z", tone, 16), soft("M48-58L74-76L77-44Z", inner, 6))]


def animals():
    muzzle = ellipse(0, 44, 36, 28, CREAM.light)
    return {
        "bear": animal(BRONZE, round_ears(BRONZE, CREAM.base), muzzle),
        "cat": animal(SILVER, pointed_ears(SILVER, PINK.light), line("M0-66V-42M-22-62V-46M22-62V-46", SILVER.dark, 8),
                      pair(line("M78 20l32-6M78 34l32 6", SLATE.light, 3)), nose=PINK.dark),
        "dog": animal(CREAM, [], pair(at(88, -4, ellipse(0, 0, 26, 56, BROWN), turn=-16)), ellipse(0, 58, 10, 13, RED.light)),
        "rabbit": animal(SNOW, [pair(at(40, -74, ellipse(0, 0, 22, 50, SNOW), ellipse(0, -4, 10, 34, PINK.light), turn=10))],
                         nose=PINK.dark),
        "fox": animal(ORANGE, pointed_ears(ORANGE, BROWN.dark), pair(path("M-1 34Q40 10 97 24Q88 98-1 100Z", CREAM.light))),
        "panda": animal(SNOW, round_ears(SLATE, SLATE.base), pair(at(41, 10, ellipse(0, 0, 22, 28, SLATE.light), turn=-25))),
        "chick": animal(GOLD, [line("M0-70q-4-24-20-26M0-70q6-26 22-24", GOLD.base, 10)],
                        soft("M-16 32L0 22L16 32L0 46Z", ORANGE.dark, 6), nose=None),
        "frog": animal(GREEN, round_ears(GREEN, GREEN.light), line("M-28 38Q0 64 28 38", INK, 5), nose=None),
        "pig": animal(PINK.light, pointed_ears(PINK, PINK.dark), ellipse(0, 40, 28, 20, PINK.base),
                      pair(ellipse(10, 40, 4, 7, PINK.dark)), nose=None),
    }


# Backdrops fill WIDTH by HEIGHT and leave the middle, down to y 470, to a figure.

def wash(top, bottom, y=0, height=HEIGHT):
    return rect(0, y, WIDTH, height, 0, fade(top, bottom))


def cloud(x, y, scale, opacity=0.9):
    return at(x, y, path("M-44 14a16 16 0 0 1 2-32a26 26 0 0 1 48-10a20 20 0 0 1 30 12a15 15 0 0 1 4 30Z", WHITE),
              scale=scale, opacity=opacity)


def scatter(seed, count, top, bottom):
    dice = random.Random(seed)
    return [(dice.randint(6, WIDTH - 6), dice.randint(top, bottom), dice.randint(0, 9)) for _ in range(count)]


def skyline(seed, ground, tallest, colour, light=None):
    dice = random.Random(seed)
    parts = []
    for x in range(-8, WIDTH, 42):
        top = ground - dice.randint(tallest // 3, tallest)
        parts.append(rect(x, top, 39, ground - top + 4, 3, colour))
        parts += [rect(x + dx, y, 6, 8, 1, light) for y in range(top + 10, ground - 10, 20) for dx in (8, 24)
                  if light and dice.random() < 0.5]
    return parts


def tree(x, y, scale, tone):
    crown = ((-44, -112, 42), (44, -116, 44), (0, -156, 52), (0, -104, 44))
    return at(x, y, line("M0 0V-100", BROWN.base, 16), *(circle(*blob, tone) for blob in crown), scale=scale)


def lane(sky, hills, ground, leaves):
    return [wash(*sky), cloud(200, 110, 0.9), cloud(70, 190, 0.6), path("M0 350Q90 270 200 340T360 310V640H0Z", hills),
            wash(*ground, 390, 250), path("M164 390H196Q230 500 330 640H30Q130 500 164 390Z", CREAM.light, opacity=0.85),
            tree(92, 400, 0.5, leaves), tree(270, 400, 0.55, leaves), tree(4, 470, 1.25, leaves), tree(360, 480, 1.4, leaves)]


def falling(seed, colour):
    return [at(x, y, ellipse(0, 0, 6, 3.5, colour), turn=n * 36) for x, y, n in scatter(seed, 30, 20, 620)]


def sunset():
    tower = [line("M0 0V-120", "#6A3F9E", 9), rect(-15, -128, 30, 22, 7, "#6A3F9E"), line("M0-128V-176", "#6A3F9E", 3)]
    return [wash("#6C5DFF", "#FF8FA3", 0, 240), wash("#FF8FA3", "#FFD37A", 239, 240), circle(84, 270, 150, glow("#FFF3C4")),
            circle(84, 270, 44, "#FFF3C4"), cloud(90, 110, 1, 0.35), cloud(230, 170, 0.7, 0.35), at(296, 310, *tower),
            path("M120 420Q290 200 400 380V480H120Z", "#7C4DAE"), *skyline(1, 470, 130, "#4B3490", GOLD.light),
            wash("#33256E", "#1E1748", 468, 172)]


def night():
    arches = "".join(f"M{x} 440q45-64 90 0" for x in range(0, WIDTH, 90))
    return [wash("#121040", "#5B4BC8", 0, 460), *(sparkle(x, y, 2 + n // 2, WHITE) for x, y, n in scatter(2, 26, 16, 260)),
            circle(284, 130, 80, glow("#8F86E8")), circle(284, 130, 30, CREAM.light), *skyline(3, 440, 190, "#211C5E", GOLD.light),
            wash("#2F3A9E", "#12143F", 440, 200), line(arches, PINK.base, 5), line("M0 442H360", GOLD.light, 6),
            *(line(f"M{x} {y}h{14 + n * 3}", (GOLD.light, PINK.base, SKY.light)[n % 3], 3, opacity=0.5)
              for x, y, n in scatter(4, 26, 460, 620))]


def beach():
    shore = "M0 440Q70 410 150 436T360 420"
    frond = path("M0 0Q50-44 110 6Q54-12 0 0Z", GREEN.dark)
    return [wash("#4DB2FF", "#DDF4FF", 0, 320), circle(70, 120, 90, glow("#FFFBE0")), circle(70, 120, 28, "#FFFBE0"),
            cloud(190, 180, 0.8), wash("#1E9BE0", "#6FE6DA", 310, 150),
            *(line(f"M{x} {y}h{12 + n * 2}", WHITE, 3, opacity=0.6) for x, y, n in scatter(5, 12, 324, 400)),
            path(shore + "V640H0Z", fade("#FFF0C9", "#F5CE8E")), line(shore, WHITE, 12),
            line("M352 480Q356 300 318 170", BROWN.light, 15),
            *(at(318, 170, frond, turn=turn) for turn in (-150, -100, -50, 0, 130, 175)), star(50, 500, 18, ORANGE, 20)]


def cafe():
    lamp = [line("M0-90V0", BROWN.dark, 3), circle(0, 34, 60, glow("#FFF3C4")), circle(0, 30, 10, WHITE),
            path("M-30 30a30 30 0 0 1 60 0Z", MINT.dark)]
    return [wash("#FBE3C4", "#EDBF92"), rect(34, 130, 292, 260, 18, WHITE), rect(44, 140, 272, 240, 10, fade("#8FD0FF", "#E6F6FF")),
            cloud(110, 200, 0.7), tree(270, 380, 0.62, GREEN), tree(90, 380, 0.45, GREEN), line("M180 140V380", WHITE, 8),
            at(90, 64, *lamp), at(270, 44, *lamp), wash("#B97C4B", "#7C4A26", 410, 230),
            line("M0 470H360M0 540H360M0 610H360", BROWN.dark, 2, opacity=0.3),
            *(at(326, 396, ellipse(0, -30, 9, 30, GREEN), turn=turn) for turn in (-32, 0, 32)), rect(306, 390, 40, 40, 8, SNOW)]


def backdrops():
    return {
        "sunset": sunset(), "night": night(), "beach": beach(), "cafe": cafe(),
        "park": lane(("#5DB9FF", "#F0FBFF"), "#9EDDB0", ("#A9E67E", "#4FB45A"), GREEN),
        "blossom": lane(("#A9D8FF", "#FFEAF3"), "#F3C6E2", ("#C4EDA0", "#7CCB7A"), PINK) + falling(6, "#FFE3EF"),
        "autumn": lane(("#FFC98A", "#FFF6DF"), "#F2A766", ("#EBC168", "#C9803A"), RED) + falling(7, ORANGE.base),
    }


def main():
    goods = (coffee, chicken, pizza, gimbap, cake, icecream, burger, bowl, noodles, sushi, bag, lipstick, book)
    for name, parts in ({draw.__name__: draw() for draw in goods} | animals()).items():
        save_icon(FOLDER + name, *parts, size=200)
    for name, parts in backdrops().items():
        save(FOLDER + name, WIDTH, HEIGHT, *parts)


if __name__ == "__main__":
    main()
