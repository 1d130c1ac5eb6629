"""The larger pictures: the town, banners, empty states and the picture tutorials."""

from . import monsters, things
from .effects import sight
from .pibbo import poses
from .pins import pin
from .svg import (BRAND, CREAM, GOLD, LILAC, MINT, ORANGE, PINK, RED, SKY, SLATE, SNOW, TINT, VIOLET,
                  WHITE, at, circle, ellipse, fade, glow, line, path, rect, ring, save, shadow, soft,
                  sparkle)

_GRASS = "#BDEFD5"


def _block(x, ground, width, height, tone):
    windows = (rect(left, top, 16, 20, 5, WHITE, opacity=0.8)
               for left in range(x + 16, x + width - 24, 28)
               for top in range(ground - height + 24, ground - 40, 36))
    return (rect(x, ground - height, width, height + 20, 14, tone.light)
            + rect(x - 4, ground - height - 4, width + 8, 16, 8, tone.base) + "".join(windows))


def _house(x, ground, roof):
    return at(x, ground, rect(-46, -70, 92, 80, 8, CREAM), soft("M-56-68L0-112L56-68Z", roof, 14),
              rect(-30, -44, 24, 24, 6, SKY.light), rect(6, -44, 26, 54, 8, roof.dark))


def town():
    """720 x 480, clear above the skyline."""
    tower = (path("M270 320Q410 20 550 320Z", LILAC.base) + line("M410 190V60", LILAC.dark, 10)
             + line("M410 60V24", LILAC.dark, 4) + rect(392, 78, 36, 24, 10, LILAC.dark))
    skyline = "".join(rect(x, top, 70, 330 - top, 12, LILAC.base) for x, top in
                      ((-10, 170), (96, 110), (210, 190), (490, 170), (600, 100), (670, 190)))
    blocks = (_block(24, 320, 104, 180, SKY) + _block(150, 320, 76, 130, PINK)
              + _block(530, 320, 104, 190, VIOLET) + _block(646, 320, 76, 120, GOLD))
    ground = (path("M0 322Q360 290 720 322V480H0Z", fade(_GRASS, "#DDF8E9"))
              + path("M340 308C300 350 190 390 170 480H550C520 400 400 360 384 308Z", CREAM.light))
    trees = "".join(at(x, y, things.tree(), scale=scale) for x, y, scale in
                    ((140, 302, 0.36), (528, 300, 0.34), (44, 366, 0.56), (682, 372, 0.6)))
    return (at(70, 60, things.cloud(), scale=0.5) + at(540, 56, things.cloud(), scale=0.4) + tower
            + skyline + blocks + ground + _house(268, 306, ORANGE)
            + at(450, 268, things.storefront(), scale=0.48) + trees)


def _town_party(pose):
    return (town() + at(206, 176, pin(GOLD, things.coin()), scale=0.6)
            + at(490, 200, pin(PINK, things.gift()), scale=0.55) + shadow(360, 452, 70)
            + at(360, 360, pose["wave"], scale=0.84) + at(170, 410, monsters.mongle(), scale=0.42)
            + at(560, 408, monsters.dotori(), scale=0.42))


def _street_map(width, height):
    across, down = width / 100, height / 100

    def point(x, y):
        return f"{x * across:g} {y * down:g}"

    roads = (f"M{point(6, 36)}L{point(94, 26)}M{point(6, 76)}L{point(94, 64)}"
             f"M{point(28, 8)}L{point(36, 92)}M{point(70, 8)}L{point(66, 92)}")
    return at(-width / 2, -height / 2, rect(0, 0, width, height, 40, _GRASS),
              ellipse(83 * across, 83 * down, 10 * across, 8 * down, SKY.light),
              line(roads, WHITE, 20), at(14 * across, 54 * down, things.tree(), scale=0.26),
              at(50 * across, 14 * down, things.tree(), scale=0.24))


def _banner(top, bottom, *parts):
    """656 x 280 with rounded corners; the left half stays free for a heading."""
    return (rect(0, 0, 656, 280, 32, fade(top, bottom)) + circle(490, 140, 132, WHITE, opacity=0.12)
            + circle(490, 140, 96, WHITE, opacity=0.12) + sparkle(350, 46, 12, WHITE)
            + sparkle(630, 34, 10, WHITE) + "".join(parts))


def _draw_banners(pose):
    banners = {
        "hunt": _banner("#7D6FFF", "#4A3AE0", circle(484, 138, 118, TINT),
                        ellipse(490, 236, 140, 28, _GRASS),
                        at(590, 140, pin(GOLD, monsters.byeolsa()), scale=0.66),
                        at(478, 150, pose["search"], scale=0.86),
                        at(376, 206, monsters.mongle(), scale=0.36),
                        at(596, 210, monsters.beoseot(), scale=0.32)),
        "boss": _banner(SLATE.light, SLATE.dark, circle(490, 140, 136, glow(ORANGE.base)),
                        at(494, 142, monsters.dokkaebi())),
        "rewards": _banner(SKY.base, SKY.dark, at(450, 156, things.open_box(), scale=0.8),
                           at(574, 176, things.coupon(), scale=0.44),
                           at(584, 76, things.coin(), scale=0.28, turn=14)),
        "pay": _banner(MINT.base, MINT.dark, at(440, 140, things.pay_phone(), scale=0.8, turn=-8),
                       at(568, 170, things.wallet(), scale=0.48)),
    }
    for name, banner in banners.items():
        save(f"art/banners/{name}", 656, 280, banner)


def _draw_empty_states(pose):
    states = {"list": ("think", things.checklist()), "search": ("search", things.folded_map()),
              "notice": ("sleep", things.bell()), "coupon": ("sad", things.coupon()),
              "video": ("think", things.video()), "wallet": ("think", things.wallet()),
              "ranking": ("point", things.trophy()), "offline": ("sad", things.broken_signal())}
    for name, (mood, thing) in states.items():
        save(f"art/empty/{name}", 360, 280, ellipse(180, 150, 164, 122, TINT), shadow(140, 248, 70),
             shadow(278, 246, 44), at(138, 152, pose[mood], scale=0.84),
             at(280, 194, thing, scale=0.42))


def _phone(*screen):
    return (rect(-190, -300, 380, 600, 56, SLATE) + rect(-174, -284, 348, 568, 42, fade(SKY.light, SNOW.base))
            + path("M-174 110Q0 80 174 110V242Q174 284 132 284H-132Q-174 284-174 242Z", _GRASS)
            + at(-90, -190, things.cloud(), scale=0.5) + at(120, 70, things.tree(), scale=0.45)
            + "".join(screen))


def _tap(x, y):
    return (ring(x, y, 34, WHITE, 8) + ring(x, y, 56, GOLD.base, 8)
            + at(x + 16, y + 92, things.pointing_hand(), scale=0.8))


def _tutorials(pose):
    mongle, boss = monsters.mongle(), monsters.dokkaebi()
    turn = line("M-226 0H-296M-270-28L-298 0L-270 28M226 0H296M270-28L298 0L270 28", BRAND, 16)
    strength = rect(-130, -240, 260, 26, 13, WHITE) + rect(-125, -235, 160, 16, 8, RED.base)
    street = _street_map(560, 520)
    walk = (street + at(-150, -70, pin(MINT, mongle)) + at(160, -100, pin(GOLD, things.coin()))
            + at(0, 110, pose["search"], scale=0.9))
    prize = (circle(0, 0, 300, glow(GOLD.light)) + at(0, -20, pose["happy"], scale=1.6)
             + at(-200, 170, things.coin_pile(), scale=0.7) + at(200, 170, things.coupon(), scale=0.7))

    def aim(figure):
        return turn + _phone(at(0, 0, figure, scale=0.9), at(0, 0, sight(GOLD.base), scale=1.35))

    def strike(figure):
        return _phone(strength, at(0, 0, figure, scale=1.15), _tap(60, 60))

    def black_hole(x, y, size):
        return (circle(x, y, size, glow(VIOLET.light)) + ring(x, y, size * 0.7, BRAND, 10)
                + ring(x, y, size * 0.45, WHITE, 6) + circle(x, y, size * 0.25, SLATE))

    summon = (circle(0, 40, 260, glow(VIOLET.light)) + ring(0, 190, 150, GOLD.base, 12)
              + at(0, 20, pose["wave"], scale=1.3) + at(210, -190, things.stopwatch(), scale=0.6))
    portals = _phone(black_hole(-90, -120, 70), black_hole(100, -20, 80), black_hole(-60, 120, 60),
                     at(40, 200, pose["search"], scale=0.45), _tap(100, -20))
    hoop = (rect(-80, -92, 160, 106, 12, WHITE) + rect(-36, -64, 72, 48, 6, RED.base)
            + rect(-29, -57, 58, 34, 4, WHITE) + line("M-46 22L-30 72M-16 22L-10 72M16 22L10 72M46 22L30 72M-40 48H40",
                                                       WHITE, 5)
            + rect(-52, 10, 104, 14, 7, ORANGE.base))
    swipe = _phone(at(0, -160, hoop, scale=0.9), line("M0 120V-20M-28 8L0-22L28 8", GOLD.base, 14),
                   at(0, 130, things.basketball(), scale=0.5), _tap(30, 140))
    goal = (circle(0, 0, 300, glow(GOLD.light)) + at(0, -80, hoop, scale=1.5)
            + at(0, -10, things.basketball(), scale=0.42) + at(-190, 170, things.coin_pile(), scale=0.7)
            + at(170, 150, pose["happy"], scale=0.9))
    return {
        "UITutorialPopUp": (walk, aim(mongle), strike(mongle), prize),
        "UIBasketBallSceneTutorialPopUp": (summon, swipe, goal),
        "UIFindTokenSceneTutorialPopUp": (summon, portals, prize),
        "UISprinkledPageTutorialPopUp": (walk, street + at(0, 60, pin(GOLD, things.coin()), scale=1.7)
                                         + _tap(40, -20), prize),
        "UIARViewTutorialPopUp": (aim(mongle), strike(mongle), prize),
        "UICollectPageTutorialPopUp": (walk, street + at(-40, 40, pin(MINT, mongle), scale=1.6) + _tap(20, -10),
                                       _phone(at(0, -40, things.battery(), scale=1.2), _tap(70, 110)), prize),
        "UIWalletPageTutorialPopUp": (_phone(at(0, -40, things.wallet(), scale=1.2), _tap(90, 120)),
                                      _phone(at(0, -40, things.credit_card(), scale=1.2), _tap(60, 110)),
                                      prize),
        "UIARBossTutorialPopUp": (aim(boss), strike(boss), circle(0, 0, 300, glow(GOLD.light))
                                  + at(0, -30, things.trophy(), scale=1.8)
                                  + at(-200, 150, pose["happy"], scale=0.8)),
    }


def _draw_tutorials(pose):
    for popup, pages in _tutorials(pose).items():
        for number, page in enumerate(pages, 1):
            # The first popup loads plain textures; the others have a one-sprite sheet for each page.
            name = (f"{popup}/ep{number}" if popup == "UITutorialPopUp"
                    else f"{popup.lower()}/{number}/{number}")
            save(f"ui/atlas/{name}", 656, 720, rect(0, 0, 656, 720, 32, TINT), at(328, 360, page))
    # The quiz's description pages show the first popup's pictures.
    for number, page in enumerate(_tutorials(pose)["UITutorialPopUp"], 1):
        save(f"Images/TutorialQ/bg_t0{number}", 656, 720, rect(0, 0, 656, 720, 32, TINT), at(328, 360, page))


def draw():
    pose = poses()
    save("art/scenes/town", 720, 480, town())
    save("art/scenes/town_party", 720, 480, _town_party(pose))
    splash = (rect(0, 0, 720, 1440, 0, fade("#DCD8FF", "#FBFAFF")),
              at(110, 210, things.cloud(), scale=0.8), at(630, 330, things.cloud(), scale=0.6),
              at(580, 810, monsters.gureumi(), scale=0.5, turn=8),
              at(130, 850, monsters.byeolsa(), scale=0.4, turn=-12), at(0, 960, _town_party(pose)))
    save("art/scenes/splash", 720, 1440, *splash)
    # The older splash screen loads the same picture by a path of its own.
    save("Images/Splash/LoadingImg", 720, 1440, *splash)
    _draw_banners(pose)
    _draw_empty_states(pose)
    _draw_tutorials(pose)
    save("art/scenes/street_panorama", _PANORAMA_WIDTH, _PANORAMA_HEIGHT, _panorama())


# The street that the desktop's camera shows: a full turn, 4 screens wide, whose two ends meet.
_PANORAMA_WIDTH, _PANORAMA_HEIGHT = 2880, 1440
_GROUND = 980


def _shop(x, width, height, tone, awning):
    stripes = "".join(rect(x + left, _GROUND - height + 40, 28, 34, 0, awning if left // 28 % 2 else WHITE)
                      for left in range(0, width, 28))
    windows = "".join(rect(x + left, top, 34, 44, 8, SKY.light, opacity=0.85)
                      for left in range(24, width - 40, 56)
                      for top in range(_GROUND - height + 100, _GROUND - 220, 80))
    return (rect(x, _GROUND - height, width, height, 10, tone.light)
            + rect(x - 6, _GROUND - height - 8, width + 12, 22, 8, tone.base) + windows + stripes
            + rect(x + 20, _GROUND - 170, width - 40, 110, 10, SKY.light, opacity=0.9)
            + rect(x + width / 2 - 26, _GROUND - 150, 52, 150, 8, tone.dark))


def _lamp(x):
    return (line(f"M{x} {_GROUND}V{_GROUND - 300}", SLATE.base, 10) + circle(x, _GROUND - 310, 26, GOLD.light)
            + circle(x, _GROUND - 310, 14, WHITE))


def _panorama():
    tones = (SKY, PINK, VIOLET, GOLD, MINT, ORANGE, LILAC, RED)
    sky = rect(0, 0, _PANORAMA_WIDTH, _GROUND, 0, fade("#7FC8FF", "#D9F0FF"))
    far = "".join(rect(x, top, 130, _GROUND - top, 14, LILAC.base, opacity=0.9) for x, top in
                  ((40, 560), (260, 470), (520, 600), (760, 430), (1010, 540), (1290, 480), (1560, 590),
                   (1800, 440), (2060, 560), (2330, 500), (2600, 580)))
    # High in the sky, out of sight until the phone tilts up: where the street rests, the hunt's top bar lies over
    # the sky, and a cloud behind it read as a grey blob on the bar.
    clouds = "".join(at(x, y, things.cloud(), scale=s) for x, y, s in
                     ((180, 100, 0.9), (820, 80, 0.7), (1500, 110, 0.9), (2200, 90, 0.8)))
    shops = "".join(_shop(x, width, height, tones[i % len(tones)], tones[(i + 3) % len(tones)].base)
                    for i, (x, width, height) in enumerate(
                        ((30, 300, 420), (380, 240, 300), (660, 320, 500), (1020, 260, 340), (1320, 300, 460),
                         (1660, 240, 320), (1940, 320, 520), (2300, 260, 380), (2600, 250, 300))))
    ground = (rect(0, _GROUND, _PANORAMA_WIDTH, _PANORAMA_HEIGHT - _GROUND, 0, fade("#D8D4E8", "#A9A3C4"))
              + rect(0, _GROUND, _PANORAMA_WIDTH, 40, 0, CREAM.base)
              # The road's marks lie near the kerb, above where the hunt's panels at the foot of the screen begin.
              + "".join(rect(x, 1050, 140, 22, 11, WHITE, opacity=0.8) for x in range(60, _PANORAMA_WIDTH, 320)))
    trees = "".join(at(x, _GROUND - 100, things.tree(), scale=0.9) for x in (340, 990, 1620, 2270))
    lamps = "".join(_lamp(x) for x in (620, 1290, 1910, 2560))
    return sky + clouds + far + shops + ground + trees + lamps

