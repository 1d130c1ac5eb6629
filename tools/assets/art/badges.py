"""VIP grades, staking crowns and ranking medals."""

from .lettering import letters
from .svg import (BRONZE, GOLD, MINT, RED, SILVER, SKY, VIOLET, WHITE, at, circle, line, pair, path,
                  save_icon, soft, star)
from .things import crown

_GRADE_SHEET = "ui/atlas_new/uilevelnstakingicon/UILevelNStakingIcon"
_PROFILE_SHEET = "ui/atlas/uimyprofile/UIMyProfile"
_VIP_GRADES = 13
_TIERS = (BRONZE, SILVER, GOLD, SKY, VIOLET)
_STAKING = (SILVER, BRONZE, MINT, SKY, GOLD, VIOLET, RED)
_SHIELD = "M0-78Q36-58 70-58V14C70 60 34 88 0 104C-34 88-70 60-70 14V-58Q-36-58 0-78Z"


def vip_badge(grade):
    """Every three grades bring a finer metal and wider wings; each grade within them adds a star."""
    tier, step = divmod(grade - 1, 3)
    tone = _TIERS[tier]
    feathers = ("M66-22Q100-26 116-54", "M66 8Q98 6 114-18", "M62 36Q90 38 106 18")[:tier]
    wings = pair(*(line(feather, tone.base, 20) for feather in feathers))
    if grade == _VIP_GRADES:
        top = at(0, -90, crown(), scale=0.36)
    else:
        top = "".join(star(44 * i - 22 * step, -102 + abs(2 * i - step) * 7, 20, GOLD)
                      for i in range(step + 1))
    return (wings + at(0, 8, soft(_SHIELD, tone, 18), at(0, 2, path(_SHIELD, tone.dark), scale=0.84))
            + top + letters(0, 16, str(grade), 70 if grade < 10 else 56))


def medal(rank):
    tone = (GOLD, SILVER, BRONZE)[rank - 1]
    return (soft("M74-114H26L-24-30H24Z", VIOLET.dark) + soft("M-74-114H-26L24-30H-24Z", VIOLET)
            + circle(0, 38, 82, tone.dark) + circle(0, 31, 82, tone)
            + circle(0, 31, 62, tone.dark, opacity=0.5) + letters(0, 29, str(rank), 64, WHITE, tone.dark))


def draw():
    for grade in range(1, _VIP_GRADES + 1):
        save_icon(f"{_GRADE_SHEET}/level_{grade}", vip_badge(grade))
    for grade, tone in enumerate(_STAKING):
        save_icon(f"{_GRADE_SHEET}/staking_{grade}", crown(tone))
        save_icon(f"{_PROFILE_SHEET}/{f'staking_{grade}' if grade else '0_Normal'}", crown(tone))
    for rank in (1, 2, 3):
        save_icon(f"art/items/medal_{rank}", medal(rank))
        save_icon(f"ui/atlas_new/uibossrankingcell/UIBossRankingCell/Rank_{rank}", medal(rank))
        save_icon(f"ui/atlas_new/uibasketballrankingcell/UIBasketBallRankingCell/Rank_{rank}", medal(rank))
