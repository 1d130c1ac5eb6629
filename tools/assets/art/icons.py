"""Coins, items, and the icon sheets of the home page and the popups."""

from . import pibbo, things
from .monsters import mongle
from .svg import (GOLD, LILAC, MINT, ORANGE, PINK, RED, SILVER, SKY, SLATE, VIOLET, WHITE, at, circle,
                  line, path, rect, save, save_icon, soft, sparkle)

_COINS = {"lp": ("P", GOLD), "tp": ("T", MINT), "qrb": ("Q", VIOLET), "tmq": ("M", SKY),
          "orla": ("O", ORANGE), "dask": ("D", SLATE)}
_ITEMS = (things.basketball, things.battery, things.bell, things.camera, things.coin_pile,
          things.coupon, things.crown, things.friends, things.gift, things.padlock, things.place_pin,
          things.random_box, things.stopwatch, things.storefront, things.ticket, things.trophy,
          things.video, things.wallet)


def _with_badge(figure, tone, sign):
    return (at(-10, -10, figure, scale=0.92) + circle(68, 68, 54, WHITE) + circle(68, 68, 45, tone)
            + at(68, 68, line(sign, WHITE, 13)))


def _trend_arrows(level):
    rising = "M0-56L72 52H-72Z"
    return {"ico_arrowUp": soft(rising, RED.base, 28),
            "ico_arrowDown": at(0, 0, soft(rising, SKY.dark, 28), turn=180),
            level: line("M-64 0H64", SILVER.dark, 40)}


def _more():
    tiles = ((-46, -46, VIOLET), (46, -46, GOLD), (-46, 46, MINT), (46, 46, PINK))
    return "".join(rect(x - 36, y - 36, 72, 72, 22, tone.dark) + rect(x - 36, y - 40, 72, 68, 22, tone)
                   for x, y, tone in tiles)


def _photo():
    return (rect(-104, -84, 208, 168, 30, SKY.dark) + rect(-104, -90, 208, 166, 30, SKY.light)
            + path("M-84 60L-30-10L10 34L40 4L84 60Z", MINT) + circle(50, -42, 20, GOLD)
            + line("M-84 60H84", MINT.dark, 8))


def _main_buttons():
    """The main button group's sub-buttons, each on a plate: lit and lifted when selected, quiet when not."""
    figures = {"mall_btn_": things.shopping_bag(), "video_btn_": things.video(),
               "my_btn_": pibbo.head("glad"), "more_btn_": _more()}
    sprites = {}
    for stem, figure in figures.items():
        sprites[stem + "enable"] = (circle(0, 6, 124, VIOLET.dark) + circle(0, 0, 124, VIOLET)
                                    + circle(0, 0, 106, LILAC.light) + at(0, 0, figure, scale=0.62)
                                    + at(86, -86, sparkle(0, 0, 22)))
        sprites[stem + "disable"] = (circle(0, 0, 124, SILVER.base) + circle(0, 0, 116, WHITE)
                                     + at(0, 0, figure, scale=0.56) + circle(0, 0, 116, WHITE, opacity=0.45))
    # The view switch: the picture view, and the map view.
    sprites["image_view"] = circle(0, 0, 124, WHITE) + at(0, 0, _photo(), scale=0.66)
    sprites["nav_view"] = circle(0, 0, 124, WHITE) + at(0, 0, things.folded_map(), scale=0.66)
    return sprites


def _comment_bubble():
    """The full-screen feed's comment button: a white speech bubble that reads over any video."""
    bubble = rect(-100, -84, 200, 148, 64, WHITE) + soft("M-52 40L-76 100L4 56Z", WHITE, 16)
    dots = "".join(circle(x, -10, 15, SLATE.dark) for x in (-46, 0, 46))
    return at(0, 4, soft("M-52 40L-76 100L4 56Z", SLATE.dark, 28), rect(-100, -84, 200, 148, 64, SLATE.dark),
              opacity=0.35) + bubble + dots


def _folders():
    return {
        "art/coins": {name: things.coin(*look) for name, look in _COINS.items()},
        "art/items": {item.__name__: item() for item in _ITEMS} | {
            "battery_empty": things.battery(SILVER),
            "heart": things.shiny_heart(),
            "heart_empty": things.shiny_heart(SILVER),
            "random_box_gold": things.random_box(GOLD),
            "random_box_open": things.open_box(),
            "random_box_used": things.random_box(SILVER),
        },
        "art/home": {"mission": things.checklist(), "basketball": things.basketball(),
                     "random_box": things.random_box(), "map": things.folded_map()},
        "art/tutorial": {"arrow": things.down_arrow(), "hand": things.pointing_hand()},
        "ui/atlas/uimainbutton/uimainbutton": _main_buttons(),
        "ui/atlas/uimainscene/renewal/UIMainSceneRenewal": {
            "3dview": things.storefront(), "2dview": things.folded_map(),
            # The daily monsters' plates, before and once their mileage is reached.
            "btn_monster": circle(0, 0, 100, SILVER.light) + circle(0, 0, 84, WHITE),
            "btn_monster_creared": circle(0, 0, 100, GOLD.base) + circle(0, 0, 84, GOLD.light),
        },
        "ui/atlas_new/uihomepage/UIHomePage": _trend_arrows("ico_draw") | {
            "ico_event": things.folded_map(),
            "mainnavi_qrbpay_on": things.pay_phone(),
            "ico_qrbmall": things.shopping_bag(),
            "ico_qrbex": things.exchange(),
            "ico_qrb-card": things.credit_card(),
            "ico_qrbcard": things.voucher(),
            "ico_notice": things.megaphone(),
            "ico_setting": things.gear(),
        },
        "ui/atlas_new/uimissionpopup/UIMissionPopUp": {
            "NONE": things.checklist(),
            "BASKETBALL": things.basketball(),
            "FINDING_TOKEN": things.coin("Q", VIOLET),
            "ARVIEW": mongle(),
            "WALLET": things.wallet(),
            "SHOPPING": things.shopping_bag(),
            "FINDING_FRIENDS": things.friends(),
            "FOLLOWING_FOLLOWER": _with_badge(things.friends(), PINK, "M-20 0H20M0-20V20"),
        },
        "ui/atlas_new/uiqrbpaypage/UIQRBPayPage": {
            "Barcode_QRB": things.credit_card(),
            "Barcode_GS25": things.storefront(),
        },
        "ui/atlas_new/uiwalletinfopopup/UIWalletInfoPopUp": {
            "ico_deposit_2": _with_badge(things.coin("Q", VIOLET), MINT, "M-20 0H20M0-20V20"),
            "ico_withdraw_2": _with_badge(things.coin("Q", VIOLET), ORANGE, "M-20 0H20"),
            "ico_Find Token": things.coin_pile(),
            "ico_Random box_2": things.random_box(),
            "ico_exchange_2": things.exchange(),
            "ico_fail": _with_badge(things.coin("Q", SILVER), RED, "M-16-16L16 16M16-16L-16 16"),
        },
        "ui/atlas_new/uiarviewbossresultpopup/UIARViewBossResultPopUp": _trend_arrows("ico_arrowStay"),
        "ui/atlas_new/uifullvideocell/UIFullVideoCell": {"ico_comment": _comment_bubble()},
        "ui/atlas/uihistroyleafletpointpopup/UIHistroyLeafletPointPopUp": {
            "get": _with_badge(things.coin(), MINT, "M-20 0H20M0-20V20"),
            "use": _with_badge(things.coin(), RED, "M-20 0H20"),
        },
        # A notification of my page's history, once read (quiet) and while unread (with a red dot).
        "ui/atlas/uimypagepushhistory/UIMyPagePushHistory": {
            "read": circle(0, 0, 110, SILVER.light) + at(0, 0, things.bell(), scale=0.7)
            + circle(0, 0, 110, WHITE, opacity=0.45),
            "readYet": at(-10, -10, things.bell(), scale=0.92) + circle(68, 68, 40, WHITE) + circle(68, 68, 32, RED),
        },
    }


# The daily monsters' reward pills, before and once their mileage is reached. They are drawn in the shape of the slot
# they fill, since a square picture would leave them a thin bar.
# The last level's pill is its own: the code leaves it as the template draws it.
_PILLS = {"bar_score": (SILVER.light, SILVER.base), "bar_score_creared": (GOLD.base, GOLD.dark),
          "bar_score_top": (LILAC.base, VIOLET.base)}


def _pill(fill, edge):
    return rect(0, 0, 216, 68, 34, edge) + rect(3, 3, 210, 58, 29, fill) + line("M30 17H90", WHITE, 7, opacity=0.6)


# The my-coupons list's use button, while its coupon can be used and once it has been; drawn in the button's shape.
_BUTTON_BOXES = {"btn_box1": VIOLET, "btn_box2": SILVER}


def _button_box(tone):
    return (rect(0, 0, 152, 88, 24, tone.dark) + rect(0, 0, 152, 84, 24, tone)
            + line("M28 16H64", WHITE, 6, opacity=0.45))


# The ad offers' action button, by the offer's status: 0; 1 and 2, which join; 3, which claims. The code lays them out
# nine-sliced across the button's width.
_OFFER_BUTTONS = {"list_btn": SKY, "list_btn_2": VIOLET, "list_btn_3": MINT}


def _offer_button(tone):
    return rect(0, 0, 160, 68, 20, tone.dark) + rect(0, 0, 160, 64, 20, tone)


def draw():
    for name, tone in _OFFER_BUTTONS.items():
        save(f"ui/atlas/uiapppangpopup/UIAppPangPopUp/{name}", 160, 68, _offer_button(tone))
    for folder, icons in _folders().items():
        for name, icon in icons.items():
            save_icon(f"{folder}/{name}", icon)
    for name, look in _PILLS.items():
        save(f"ui/atlas/uimainscene/renewal/UIMainSceneRenewal/{name}", 216, 68, _pill(*look))
    for name, tone in _BUTTON_BOXES.items():
        save(f"ui/atlas_new/uicouponpage/UICouponPage/{name}", 152, 88, _button_box(tone))
