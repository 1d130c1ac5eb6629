"""The monsters and the daily challenge's Pibbo cousins, in every sheet that shows them."""

from . import pibbo
from .faces import face
from .svg import (BROWN, BRONZE, CREAM, GOLD, GREEN, INK, MINT, ORANGE, PINK, RED, SKY, SLATE, SNOW,
                  VIOLET, WHITE, at, circle, ellipse, gloss, line, pair, path, rect, save_icon,
                  shadow, soft, sparkle, star_outline)


def mongle():
    body = ("M0-76C60-76 84-24 90 30C92 52 110 62 106 82C102 102 76 100 62 96C44 110 18 106 0 100"
            "C-18 106-44 110-62 96C-76 100-102 102-106 82C-110 62-92 52-90 30C-84-24-60-76 0-76Z")
    return (path("M-14-70Q-14-100 14-110Q4-90 18-70Z", MINT.light) + path(body, MINT)
            + path("M-104 88Q0 66 104 88C96 102 76 100 62 96C44 110 18 106 0 100"
                   "C-18 106-44 110-62 96C-76 100-96 102-104 88Z", MINT.dark, opacity=0.4)
            + gloss(-40, -44, 22, 10, -40, 0.7) + circle(-64, -14, 6, WHITE, opacity=0.7)
            + circle(96, -50, 11, MINT) + circle(80, -78, 6, MINT) + face(0, 16, "glad"))


def bulttong():
    flame = ("M8-120C14-84 44-78 52-48Q66-56 68-76C92-46 98-10 94 22C90 76 50 104 0 104"
             "C-50 104-92 76-94 24C-96-8-84-34-66-56Q-62-38-50-34C-54-72-26-104 8-120Z")
    core = ("M2-58C12-32 70-20 70 38C70 76 38 94 0 94C-38 94-70 76-70 38C-70 8-54-6-40-20"
            "Q-34-10-26-10Q-22-40 2-58Z")
    return (pair(line("M86 46Q104 42 108 24", RED.base, 18)) + path(flame, RED)
            + at(0, 10, path(flame, ORANGE), scale=0.88) + path(core, GOLD.light)
            + sparkle(-80, -88, 12, ORANGE.base) + face(0, 42, "bold", 0.88))


def dotori():
    scales = "M-60-34" + "q12 14 24 0" * 5 + "M-36-58" + "q12 14 24 0" * 3
    return (pair(ellipse(34, 98, 20, 11, BROWN.dark), line("M72 30L96 48", BRONZE.base, 17))
            + path("M-82-20H82C88 52 52 100 0 104C-52 100-88 52-82-20Z", BRONZE)
            + line("M0-80Q-2-100 8-110", BROWN.dark, 13)
            + path("M10-96Q30-128 66-108Q46-80 10-96Z", GREEN)
            + path("M0-86C60-86 96-54 98-20Q98-4 78-4H-78Q-98-4-98-20C-96-54-60-86 0-86Z", BROWN)
            + line(scales, BROWN.dark, 5, opacity=0.55) + face(0, 38, "calm", 0.92))


def gureumi():
    puffs = ("M-62 66A46 46 0 0 1-82-22A46 46 0 0 1-22-68A48 48 0 0 1 62-40A54 54 0 0 1 66 66"
             "Q36 86 2 72Q-32 86-62 66Z")
    drops = (at(x, y, path("M0-14Q16 10 0 11Q-16 10 0-14Z", SKY)) for x, y in ((-46, 98), (2, 104), (50, 98)))
    return (at(0, -8, line(puffs, SKY.light, 8, SNOW), gloss(-40, -42, 18, 8, opacity=0.9),
               face(0, 12, "happy")) + "".join(drops))


def beoseot():
    spots = ((-54, -48, 19, 16), (12, -78, 21, 14), (64, -38, 17, 15), (2, -30, 11, 9))
    return (pair(ellipse(32, 100, 21, 11, CREAM.dark), line("M58 52L82 68", CREAM.dark, 16))
            + path("M-54-10H54C78 50 76 102 0 102C-76 102-78 50-54-10Z", CREAM)
            + ellipse(0, 0, 92, 16, RED.dark)
            + path("M0-106C66-106 110-56 112-20C112 12 50-2 0-2C-50-2-112 12-112-20"
                   "C-110-56-66-106 0-106Z", RED)
            + "".join(ellipse(*spot, CREAM.light) for spot in spots) + face(0, 52, "curious", 0.8))


def byeolsa():
    sprinkles = ((0, -70, 30, SKY), (-78, -18, -40, PINK), (78, -20, 50, MINT), (-48, 72, 20, VIOLET),
                 (50, 72, -30, PINK))
    return (at(0, 8, soft(star_outline(96, 62), GOLD.dark, 36))
            + at(0, 1, soft(star_outline(96, 62), GOLD.light, 36))
            + "".join(at(x, y, rect(-10, -4, 20, 8, 4, tone.base), turn=turn)
                      for x, y, turn, tone in sprinkles)
            + gloss(-22, -54, 13, 5, -55, 0.8) + sparkle(86, -84, 17, PINK.base)
            + sparkle(-84, -80, 11, SKY.base) + face(0, 6, "wink", 0.92))


def _club():
    studs = "".join(circle(x, y, 6, GOLD.light) for x, y in
                    ((-17, -92), (17, -92), (0, -108), (0, -74), (-13, -56), (13, -56)))
    return path("M-7 20L-22-92C-24-128 24-128 22-92L7 20Q0 28-7 20Z", BROWN) + studs


def dokkaebi():
    mane = at(0, -24, soft(star_outline(88, 72, 12), SLATE, 12))
    horns = pair(soft("M32-72Q58-84 62-118Q88-84 60-52Z", CREAM, 6))
    body = (pair(ellipse(32, 106, 24, 12, RED.dark)) + line("M-48 52L-78 74M48 52L84 62", RED.base, 24)
            + ellipse(0, 62, 56, 42, RED.base) + path("M-56 70H56L52 100L26 94L0 104L-26 94L-52 100Z", GOLD)
            + line("M-36 74l6 12M-10 74l4 16M16 74l-3 14M40 74l-5 12", BROWN.dark, 6))
    grin = (line("M-30 16Q0 24 30 16Q24 40 0 40Q-24 40-30 16Z", INK, 4, INK)
            + pair(soft("M13 21L25 18L20 31Z", WHITE, 3)))
    eyes = pair(ellipse(30, -16, 16, 15, WHITE), circle(27, -14, 9, INK), circle(24, -18, 3, WHITE),
                line("M13-30L48-42", INK, 9))
    king = (mane + body + horns + pair(circle(74, -8, 14, RED.base)) + ellipse(0, -12, 74, 62, RED)
            + soft("M-22-70L-28-98L-12-86L0-106L12-86L28-98L22-70Z", GOLD, 6) + eyes + grin
            + ellipse(0, 4, 9, 6, RED.dark))
    return at(-14, 2, king, at(88, 58, _club(), turn=10), circle(88, 60, 15, RED.base), scale=0.96)


MONSTERS = {"Mongle": (mongle, MINT), "Bulttong": (bulttong, ORANGE), "Dotori": (dotori, BROWN),
            "Gureumi": (gureumi, SKY), "Beoseot": (beoseot, RED), "Byeolsa": (byeolsa, GOLD),
            "Dokkaebi": (dokkaebi, SLATE)}
COUSINS = {"cream": CREAM, "pinky": PINK, "pibbo": VIOLET, "gold_pibbo": GOLD}
ADVENT = {"Pinky": PINK, "Choco": BROWN, "Dounur": ORANGE, "Creamy": CREAM, "Pibbo": VIOLET}


def draw():
    icons = {name: figure() for name, (figure, _) in MONSTERS.items()}
    for name, icon in icons.items():
        save_icon(f"ui/atlas_new/uimonsterhuntingpopup/UIMonsterHuntingPopUp/Monster_{name}",
                  shadow(0, 112, 84), icon, size=280)
    icons |= {name: at(0, 8, pibbo.pibbo("glad", tone=tone)) for name, tone in COUSINS.items()}
    # The monster whose chance the server raises, over the collect page's map.
    for name, tone in ADVENT.items():
        save_icon(f"ui/atlas/uimainscene/renewal/UIMainSceneRenewal/{name}", at(0, 8, pibbo.pibbo("glad", tone=tone)),
                  size=160)
    for atlas in ("atlas", "atlas_new"):
        for name, icon in icons.items():
            save_icon(f"ui/{atlas}/uimonstericon/UIMonsterIcon/{name}", icon, size=160)
