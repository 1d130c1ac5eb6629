"""The video maker's first-use tutorial: five full-screen pages, one step of making a clip each."""

from . import things
from .pibbo import poses
from .scenes import _phone, _tap
from .svg import BRAND, GOLD, PINK, RED, SKY, WHITE, at, circle, fade, glow, line, rect, ring, save, sparkle

_WIDTH, _HEIGHT = 720, 1440


def _capture_button(x, y, size=1.0):
    return ring(x, y, 58 * size, WHITE, 12 * size) + circle(x, y, 44 * size, RED.base)


def _speed_strip():
    pills = "".join(rect(-150 + 64 * i, 176, 44, 28, 14, WHITE if i == 2 else "#3B3F5C", opacity=0.9)
                    for i in range(5))
    return rect(-166, 168, 332, 44, 22, "#191F28", opacity=0.5) + pills


def _pages(pose):
    record = _phone(at(0, 20, pose["wave"], scale=0.7), _speed_strip(), _capture_button(0, 244, 0.7),
                    _tap(0, 244))
    # The same picture in the sepia look on its right half: a swipe across changes the filter.
    swipe = _phone(at(0, 0, pose["idle"], scale=0.8), rect(0, -284, 174, 568, 0, "#C8A06A", opacity=0.45),
                   line("M120 -40H-120M-90 -70L-122 -40L-90 -10", WHITE, 14), _tap(110, -40))
    sound = (circle(0, 0, 290, glow(SKY.light)) + at(-40, 40, pose["happy"], scale=1.3)
             + at(170, -170, things.video(), scale=0.9) + line("M150 90V-30L230 -50V70", BRAND, 16)
             + circle(134, 96, 26, BRAND) + circle(214, 76, 26, BRAND))
    duet = _phone(rect(0, -284, 174, 568, 0, PINK.light), at(-86, 40, pose["wave"], scale=0.45),
                  at(86, 40, pose["happy"], scale=0.45), line("M0 -284V284", WHITE, 6))
    upload = (circle(0, 0, 300, glow(GOLD.light)) + at(0, 10, pose["happy"], scale=1.5)
              + at(-210, -170, things.shiny_heart(), scale=0.6) + at(210, -150, things.video(), scale=0.7)
              + sparkle(-180, 190, 22) + sparkle(200, 170, 16, PINK.base))
    return record, swipe, sound, duet, upload


def draw():
    pose = poses()
    for number, page in enumerate(_pages(pose), 1):
        save(f"Images/MakeVideo/Tutorials/{number}", _WIDTH, _HEIGHT,
             rect(0, 0, _WIDTH, _HEIGHT, 0, fade("#DCD8FF", "#FBFAFF")), at(360, 620, page, scale=1.35))
