#!/usr/bin/env python3
"""Writes the hunt's monsters: a 3D figure of primitives with a face and keyframed clips for each, its timeline of
clip moments (anievent.xml), and the two shared animator controllers. See docs/art.md for the monsters' looks."""

import json
import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

EYE = "#191F28"
CHEEK = "#FF8FA3"


def face(y, z, spread=0.17, eye=0.13, mouth="smile"):
    """Two glossy eyes with highlights, cheeks and a mouth, on a surface at depth z and height y."""
    mouth_part = {
        "smile": f'Sphere {{ y: {y - 0.15:.2f}; z: {z + 0.01:.2f}; width: 0.16; height: 0.06; depth: 0.05; color: "#7A2E2E" }}',
        "grin": f'Box {{ y: {y - 0.16:.2f}; z: {z + 0.01:.2f}; width: 0.26; height: 0.07; depth: 0.04; color: "#5A1A1A" }}',
        "o": f'Sphere {{ y: {y - 0.15:.2f}; z: {z + 0.01:.2f}; size: 0.08; color: "#7A2E2E" }}',
    }[mouth]
    lines = []
    for side in (-1, 1):
        x = side * spread
        lines += [
            f'Sphere {{ x: {x:.2f}; y: {y:.2f}; z: {z:.2f}; size: {eye:.2f}; height: {eye * 1.3:.2f}; color: "{EYE}"; gloss: 0.9 }}',
            f'Sphere {{ x: {x + 0.03:.2f}; y: {y + 0.04:.2f}; z: {z + 0.05:.2f}; size: {eye * 0.35:.2f}; color: "white"; glow: 0.6 }}',
            f'Sphere {{ x: {side * (spread + 0.1):.2f}; y: {y - 0.1:.2f}; z: {z - 0.02:.2f}; width: 0.12; height: 0.06; depth: 0.04; color: "{CHEEK}" }}',
        ]
    return "\n".join(["Group3D {", "    id: face", *("    " + line for line in lines + [mouth_part]), "}"])


# Each monster: its parts (inside `body`, standing on y 0, facing +z), the part that sways in its idle clip, and the
# size of its collider.
MONSTERS = {
    "Mongle": dict(
        title="mint jelly with a curl on top",
        parts=[
            'Sphere { y: 0.5; width: 1.0; height: 0.95; depth: 0.9; color: "#2FD0A0"; gloss: 0.7 }',
            'Sphere { y: 0.22; width: 1.1; height: 0.45; depth: 1.0; color: "#2FD0A0"; gloss: 0.7 }',
            'Sphere { x: -0.22; y: 0.72; z: 0.3; size: 0.2; color: "#B9F5E2"; glow: 0.3 }',
            face(0.55, 0.44),
            'Group3D { id: sway; y: 0.95; Cylinder { y: 0.12; size: 0.09; height: 0.25; color: "#23B48A" }'
            ' Sphere { x: 0.1; y: 0.27; size: 0.2; color: "#23B48A" } }',
        ],
        size=(1.1, 1.2, 1.0),
    ),
    "Bulttong": dict(
        title="fire sprite around a warm face",
        parts=[
            'Cone { y: 0.7; size: 0.95; height: 1.3; color: "#FF8432"; glow: 0.5 }',
            'Sphere { y: 0.48; size: 0.95; color: "#FF8432"; glow: 0.5 }',
            'Sphere { y: 0.5; z: 0.2; width: 0.7; height: 0.6; depth: 0.6; color: "#FFDD70"; glow: 0.4 }',
            face(0.55, 0.5, spread=0.14, eye=0.11, mouth="o"),
            'Group3D { id: sway; y: 1.1; Cone { x: -0.25; y: -0.1; size: 0.3; height: 0.5; eulerRotation.z: 25;'
            ' color: "#FF5A1F"; glow: 0.6 } Cone { x: 0.25; y: -0.1; size: 0.3; height: 0.5; eulerRotation.z: -25;'
            ' color: "#FF5A1F"; glow: 0.6 } }',
        ],
        size=(1.0, 1.4, 1.0),
    ),
    "Dotori": dict(
        title="acorn with its cap and one leaf",
        parts=[
            'Sphere { y: 0.5; width: 0.9; height: 1.0; depth: 0.85; color: "#D68A52" }',
            'Cone { y: 0.05; size: 0.3; height: 0.25; eulerRotation.x: 180; color: "#B8703E" }',
            'Sphere { y: 0.93; width: 1.0; height: 0.42; depth: 0.95; color: "#9C6238" }',
            face(0.48, 0.42, spread=0.16),
            'Group3D { id: sway; y: 1.12; Cylinder { size: 0.07; height: 0.2; color: "#6B4226" }'
            ' Sphere { x: 0.18; y: 0.08; width: 0.34; height: 0.08; depth: 0.18; eulerRotation.z: 20; color: "#4CAF50" } }',
        ],
        size=(1.0, 1.2, 0.95),
    ),
    "Gureumi": dict(
        title="white cloud edged in sky blue, with three raindrops",
        parts=[
            'Sphere { y: 0.6; width: 1.2; height: 0.75; depth: 0.8; color: "white"; glow: 0.2 }',
            'Sphere { x: -0.42; y: 0.5; size: 0.55; color: "#F4FAFF" }',
            'Sphere { x: 0.42; y: 0.5; size: 0.55; color: "#F4FAFF" }',
            'Sphere { y: 0.28; width: 1.3; height: 0.3; depth: 0.75; color: "#9BD8FF" }',
            face(0.62, 0.4, spread=0.2),
            'Group3D { id: sway; y: 0.05; Sphere { x: -0.3; width: 0.1; height: 0.16; depth: 0.1; color: "#5BB8F5" }'
            ' Sphere { y: -0.08; width: 0.1; height: 0.16; depth: 0.1; color: "#5BB8F5" }'
            ' Sphere { x: 0.3; width: 0.1; height: 0.16; depth: 0.1; color: "#5BB8F5" } }',
        ],
        size=(1.3, 1.1, 0.9),
    ),
    "Beoseot": dict(
        title="mushroom with a spotted red cap",
        parts=[
            'Cylinder { y: 0.32; size: 0.6; height: 0.64; color: "#FFE6BD" }',
            face(0.38, 0.31, spread=0.13, eye=0.1),
            'Group3D { id: sway; y: 0.72; Sphere { width: 1.2; height: 0.55; depth: 1.1; color: "#F55252"; gloss: 0.5 }'
            ' Sphere { x: -0.3; y: 0.15; z: 0.3; size: 0.16; color: "white" } Sphere { x: 0.28; y: 0.2; z: 0.28;'
            ' size: 0.12; color: "white" } Sphere { y: 0.26; z: 0.05; size: 0.18; color: "white" } }',
        ],
        size=(1.2, 1.1, 1.1),
    ),
    "Byeolsa": dict(
        title="star candy with sprinkles",
        parts=[
            'Sphere { y: 0.55; width: 0.8; height: 0.8; depth: 0.55; color: "#FFDD70"; glow: 0.3 }',
            *(f'Cone {{ x: {x}; y: {y}; size: 0.38; height: 0.45; eulerRotation.z: {r}; color: "#FFD24A"; glow: 0.3 }}'
              for x, y, r in (("0", "1.0", "0"), ("-0.45", "0.68", "72"), ("0.45", "0.68", "-72"),
                              ("-0.3", "0.15", "144"), ("0.3", "0.15", "-144"))),
            face(0.55, 0.28, spread=0.14, eye=0.1),
            'Group3D { id: sway; y: 0.55; Sphere { x: -0.3; y: 0.28; z: 0.22; size: 0.07; color: "#FF6FB5" }'
            ' Sphere { x: 0.32; y: -0.2; z: 0.22; size: 0.07; color: "#5B4BFF" } Sphere { x: 0.25; y: 0.3; z: 0.2;'
            ' size: 0.07; color: "#12B886" } }',
        ],
        size=(1.1, 1.25, 0.6),
    ),
}

NORMAL_CLIPS = """\
Clip {
    name: "Idle"; duration: 1.4; loop: true
    Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.7, [1.06, 0.92, 1.06]], [1.4, [1, 1, 1]]] }
    Track { target: sway; property: "eulerRotation.z"; keys: [[0, -10], [0.7, 10], [1.4, -10]] }
}
Clip {
    name: "Hit"; duration: 0.45
    Track { target: body; property: "z"; keys: [[0, 0], [0.08, -0.35, Easing.OutCubic], [0.45, 0]] }
    Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [0.08, -18], [0.45, 0]] }
    Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.08, [1.15, 0.8, 1.15]], [0.45, [1, 1, 1]]] }
    Track { target: model; property: "flash"; keys: [[0, 0], [0.05, 1], [0.3, 0]] }
}
Clip {
    name: "Die"; duration: 1.2
    Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [1.0, 720, Easing.InQuad]] }
    Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.2, [1.25, 0.7, 1.25]], [1.0, [0.05, 0.05, 0.05], Easing.InBack]] }
    Track { target: body; property: "y"; keys: [[0, 0], [1.0, 0.6]] }
    Track { target: model; property: "flash"; keys: [[0, 0], [0.15, 1], [1.0, 0.6]] }
}
Clip {
    name: "Win"; duration: 0.8; loop: true
    Track { target: body; property: "y"; keys: [[0, 0], [0.4, 0.4, Easing.OutQuad], [0.8, 0, Easing.InQuad]] }
    Track { target: body; property: "eulerRotation.z"; keys: [[0, -8], [0.4, 8], [0.8, -8]] }
    Track { target: face; property: "scale"; keys: [[0, [1, 1, 1]], [0.4, [1.15, 1.15, 1]], [0.8, [1, 1, 1]]] }
}"""


def indent(text, spaces):
    return "\n".join((" " * spaces + line) if line else line for line in text.splitlines())


def collider(size):
    x, y, z = size
    return (f'script: "{{}} BoxCollider"\n    colliderCenter: Qt.vector3d(0, {y / 2 - 0.6:.2f}, 0)\n'
            f'    colliderSize: Qt.vector3d({x}, {y}, {z})')


def targets(height):
    """The catch and match images that the camera's frame flies onto, and the tutorial's pointer."""
    return f"""\
Group3D {{
    objectName: "TargetImgs"
    Sprite3D {{ objectName: "CatchImg"; y: {height:.2f}; z: -0.2; pixelsPerUnit: 150; billboard: true; sortingOrder: -2 }}
    Sprite3D {{ objectName: "MatchImg"; y: {height:.2f}; z: -0.18; pixelsPerUnit: 150; billboard: true; sortingOrder: -1; visible: false }}
}}
Group3D {{
    objectName: "TutorialGuidePanel"
    visible: false
    Sprite3D {{ x: 0.6; y: {height + 0.4:.2f}; z: 0.8; source: "art/tutorial/hand"; pixelsPerUnit: 160; billboard: true }}
}}"""


def normal_figure(name, spec):
    parts = indent("\n".join(spec["parts"]), 12)
    return f"""\
import QtQuick
import kit3d

// {name}: {spec["title"]}. About 1.2 units tall, centred on its origin, its face towards +z. Written by
// tools/assets/make_figures.py.
Group3D {{
    {collider(spec["size"]).format("ARViewNormalMonster")}

    Animator {{
        id: model
        objectName: "Model"
        controller: "animation/Monster/MonsterOverideController"
        y: -0.6

        Group3D {{
            id: body

{parts}
        }}

{indent(NORMAL_CLIPS, 8)}
    }}
    Particles {{ objectName: "Die_Effect"; visible: false; source: "art/particles/confetti"; count: 36; speed: 4; gravity: 3; size: 0.3; color: "#FFB020"; otherColor: "#5B4BFF"; life: 1.2 }}
{indent(targets(0.0), 4)}
}}
"""


# The boss, Dokkaebi, as his 2D picture shows him: a big round red head in a dark spiky mane, cream horns, a gold
# crown, angry brows over big white eyes, a fanged grin, a round belly over a tiger-skin kilt, stubby legs, and a
# studded club in his right hand. Only his crown band and the club's handle are cylinders.
BOSS_RED = "#E03E3E"
BOSS_DARK_RED = "#B82E2E"
BOSS_LIGHT_RED = "#FF8A7A"
GOLD = "#FFB020"
BRIGHT_GOLD = "#FFD24A"
HORN = "#FFF3D6"
MANE = "#3B3F5C"
STRIPE = "#5A3A1A"


def on_surface(centre_y, radii, x, y, inset=0.0):
    """The depth of the front of an ellipsoid centred on the axis at (x, y), less an inset: where a feature sits."""
    rx, ry, rz = radii
    share = 1 - (x / rx) ** 2 - ((y - centre_y) / ry) ** 2
    return rz * max(share, 0) ** 0.5 - inset


HEAD_Y, HEAD = 0.6, (0.6, 0.54, 0.52)  # the head's centre above its group, and its radii
BELLY_Y, BELLY = 1.2, (0.64, 0.5, 0.48)
KILT_Y, KILT = 0.7, (0.63, 0.25, 0.5)


def boss_head():
    """The head, its face, horns, crown and mane, around the head's centre."""
    def z(x, y, inset=0.0):
        return on_surface(HEAD_Y, HEAD, x, y, inset)

    mane = [f'Cone {{ x: {0.62 * math.cos(math.radians(a)):.2f}; y: {HEAD_Y + 0.56 * math.sin(math.radians(a)):.2f}; '
            f'z: -0.2; size: 0.38; height: 0.5; eulerRotation.z: {a - 90}; color: "{MANE}"; gloss: 0.15 }}'
            for a in (-40, -10, 20, 50, 130, 160, 190, 220)]
    eyes = []
    for side in (-1, 1):
        x = side * 0.22
        eyes += [
            f'Sphere {{ x: {x:.2f}; y: {HEAD_Y + 0.05:.2f}; z: {z(x, HEAD_Y + 0.05, 0.02):.2f}; width: 0.26; '
            f'height: 0.24; depth: 0.12; color: "white"; gloss: 0.5 }}',
            f'Sphere {{ x: {x - side * 0.03:.2f}; y: {HEAD_Y + 0.04:.2f}; z: {z(x, HEAD_Y + 0.04, -0.03):.2f}; '
            f'width: 0.13; height: 0.15; depth: 0.06; color: "{EYE}"; gloss: 0.9 }}',
            f'Sphere {{ x: {x - side * 0.06:.2f}; y: {HEAD_Y + 0.08:.2f}; z: {z(x, HEAD_Y + 0.08, -0.06):.2f}; '
            f'size: 0.045; color: "white"; glow: 0.6 }}',
            # Angry brows: the inner ends low.
            f'Sphere {{ x: {x:.2f}; y: {HEAD_Y + 0.22:.2f}; z: {z(x, HEAD_Y + 0.22, 0.0):.2f}; width: 0.3; '
            f'height: 0.075; depth: 0.08; eulerRotation.z: {side * 18}; color: "#2A1414" }}',
            f'Sphere {{ x: {side * 0.37:.2f}; y: {HEAD_Y - 0.13:.2f}; z: {z(side * 0.37, HEAD_Y - 0.13, 0.01):.2f}; '
            f'width: 0.14; height: 0.07; depth: 0.06; color: "{CHEEK}" }}',
            # Ears, and a fang down from the top of the grin.
            f'Sphere {{ x: {side * (HEAD[0] + 0.01):.2f}; y: {HEAD_Y:.2f}; width: 0.16; height: 0.26; depth: 0.16; color: "{BOSS_RED}" }}',
            f'Cone {{ x: {side * 0.12:.2f}; y: {HEAD_Y - 0.24:.2f}; z: {z(side * 0.12, HEAD_Y - 0.24, -0.02):.2f}; '
            f'size: 0.07; height: 0.1; eulerRotation.x: 180; color: "white"; gloss: 0.6 }}',
            # The horns lean outwards.
            f'Cone {{ x: {side * 0.33:.2f}; y: {HEAD_Y + 0.5:.2f}; size: 0.22; height: 0.42; '
            f'eulerRotation.z: {-side * 22}; color: "{HORN}"; gloss: 0.6 }}',
        ]
    crown = [
        f'Cylinder {{ y: {HEAD_Y + 0.5:.2f}; size: 0.52; height: 0.14; color: "{BRIGHT_GOLD}"; gloss: 0.9; glow: 0.2 }}',
        *(f'Cone {{ x: {x}; y: {HEAD_Y + 0.63:.2f}; size: 0.12; height: 0.16; color: "{BRIGHT_GOLD}"; gloss: 0.9 }}'
          for x in ("-0.16", "0", "0.16")),
        f'Sphere {{ y: {HEAD_Y + 0.5:.2f}; z: 0.26; size: 0.09; color: "#5B4BFF"; gloss: 0.9; glow: 0.5 }}',
    ]
    return [
        *mane,
        f'Sphere {{ y: {HEAD_Y}; width: {2 * HEAD[0]}; height: {2 * HEAD[1]}; depth: {2 * HEAD[2]}; '
        f'color: "{BOSS_RED}"; gloss: 0.35 }}',
        *eyes,
        f'Sphere {{ y: {HEAD_Y - 0.07:.2f}; z: {z(0, HEAD_Y - 0.07, 0.02):.2f}; width: 0.13; height: 0.09; '
        f'depth: 0.08; color: "{BOSS_DARK_RED}" }}',
        f'Sphere {{ y: {HEAD_Y - 0.26:.2f}; z: {z(0, HEAD_Y - 0.26, 0.03):.2f}; width: 0.48; height: 0.16; '
        f'depth: 0.1; color: "#4A1010" }}',
        *crown,
    ]


def boss_body():
    stripes = [f'Sphere {{ x: {x}; y: {KILT_Y}; z: {on_surface(KILT_Y, KILT, x, KILT_Y, 0.03):.2f}; width: 0.07; '
               f'height: 0.36; depth: 0.1; eulerRotation.z: {tilt}; color: "{STRIPE}" }}'
               for x, tilt in ((-0.38, -12), (-0.13, -6), (0.13, 6), (0.38, 12))]
    legs = [line for side in (-1, 1) for line in (
        f'Sphere {{ x: {side * 0.26:.2f}; y: 0.3; width: 0.36; height: 0.52; depth: 0.38; color: "{BOSS_DARK_RED}"; gloss: 0.3 }}',
        f'Sphere {{ x: {side * 0.28:.2f}; y: 0.07; z: 0.08; width: 0.4; height: 0.16; depth: 0.52; color: "{BOSS_DARK_RED}"; gloss: 0.3 }}')]
    return [
        *legs,
        f'Sphere {{ y: {BELLY_Y}; width: {2 * BELLY[0]}; height: {2 * BELLY[1]}; depth: {2 * BELLY[2]}; '
        f'color: "{BOSS_RED}"; gloss: 0.35 }}',
        f'Sphere {{ y: {BELLY_Y - 0.05:.2f}; z: {on_surface(BELLY_Y, BELLY, 0, BELLY_Y - 0.05, 0.19):.2f}; '
        f'width: 0.8; height: 0.64; depth: 0.42; color: "{BOSS_LIGHT_RED}"; gloss: 0.2 }}',
        f'Sphere {{ y: {KILT_Y}; width: {2 * KILT[0]}; height: {2 * KILT[1]}; depth: {2 * KILT[2]}; '
        f'color: "{GOLD}"; gloss: 0.4 }}',
        *stripes,
    ]


def boss_arm(name, dummy, x, club=""):
    club = indent(club, 8) + "\n" if club else ""
    return f"""\
Group3D {{
    id: {name}
    x: {x}; y: 1.5
    Sphere {{ size: 0.34; color: "{BOSS_RED}"; gloss: 0.35 }}
    Sphere {{ y: -0.26; width: 0.3; height: 0.52; depth: 0.3; color: "{BOSS_DARK_RED}"; gloss: 0.3 }}
    Sphere {{ y: -0.5; width: 0.32; height: 0.1; depth: 0.32; color: "{GOLD}"; gloss: 0.6 }}
    Group3D {{
        objectName: "{dummy}"
        y: -0.66
        Sphere {{ width: 0.36; height: 0.32; depth: 0.34; color: "{BOSS_RED}"; gloss: 0.35 }}
        Sphere {{ x: {0.12 if x < 0 else -0.12}; y: 0.05; z: 0.12; size: 0.13; color: "{BOSS_RED}"; gloss: 0.35 }}
{club}    }}
}}"""


BOSS_CLUB = """\
Group3D {
    id: club
    eulerRotation.z: 40
    Cylinder { y: 0.3; size: 0.12; height: 0.6; color: "#7A4A22" }
    Sphere { y: 0.62; width: 0.2; height: 0.08; depth: 0.2; color: "#FFB020"; gloss: 0.6 }
    Cone { y: 0.95; size: 0.4; height: 0.7; eulerRotation.x: 180; color: "#A0522D"; gloss: 0.3 }
    Sphere { y: 1.3; width: 0.4; height: 0.16; depth: 0.4; color: "#A0522D"; gloss: 0.3 }
    Sphere { x: 0.15; y: 1.1; z: 0.06; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
    Sphere { x: -0.14; y: 1.16; z: 0.06; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
    Sphere { y: 1.02; z: 0.15; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
    Sphere { x: 0.06; y: 1.24; z: 0.17; size: 0.08; color: "#C0C4CC"; gloss: 0.9 }
}"""

# Two puffs of steam that burst from beside his ears while he rages, low enough to stay clear of the battle's
# panel above him; shrunk out of sight in every other clip.
BOSS_STEAM = f"""\
Group3D {{
    id: steam
    y: {HEAD_Y + 0.3:.2f}
    scale: Qt.vector3d(0.01, 0.01, 0.01)
    Group3D {{
        x: -0.8
        Sphere {{ width: 0.22; height: 0.18; depth: 0.18; color: "white"; glow: 0.3 }}
        Sphere {{ x: -0.1; y: 0.1; size: 0.15; color: "white"; glow: 0.3 }}
        Sphere {{ x: 0.08; y: 0.12; size: 0.13; color: "white"; glow: 0.3 }}
    }}
    Group3D {{
        x: 0.8; y: 0.06
        Sphere {{ width: 0.2; height: 0.16; depth: 0.16; color: "white"; glow: 0.3 }}
        Sphere {{ x: 0.09; y: 0.1; size: 0.13; color: "white"; glow: 0.3 }}
        Sphere {{ x: -0.08; y: 0.11; size: 0.12; color: "white"; glow: 0.3 }}
    }}
}}"""


def boss_parts():
    head = indent("\n".join(boss_head() + [BOSS_STEAM]), 4)
    return "\n".join(boss_body() + [
        f"Group3D {{\n    id: head\n    y: 1.4\n{head}\n}}",
        boss_arm("rightArm", "RightSide", -0.7, BOSS_CLUB),
        boss_arm("leftArm", "LeftSide", 0.7),
    ])


def attack(number, duration, swings):
    """A counter attack: the boss winds up and swings his arms in turn, leaning in; slowed down while the nodes show."""
    keys_r = ", ".join(f"[{t}, {a}]" for t, a in swings["right"])
    keys_l = ", ".join(f"[{t}, {a}]" for t, a in swings["left"])
    return f"""\
Clip {{
    name: "Attack_{number}"; duration: {duration}
    Track {{ target: rightArm; property: "eulerRotation.x"; keys: [{keys_r}] }}
    Track {{ target: leftArm; property: "eulerRotation.x"; keys: [{keys_l}] }}
    Track {{ target: body; property: "z"; keys: [[0, 0], [{duration * 0.3:.2f}, 0.3], [{duration * 0.9:.2f}, 0.3], [{duration}, 0]] }}
    Track {{ target: body; property: "eulerRotation.x"; keys: [[0, 0], [{duration * 0.3:.2f}, 8], [{duration * 0.9:.2f}, 8], [{duration}, 0]] }}
    Track {{ target: head; property: "eulerRotation.z"; keys: [[0, 0], [{duration * 0.3:.2f}, -6], [{duration * 0.6:.2f}, 6], [{duration}, 0]] }}
    Track {{ target: model; property: "flash"; keys: [[0, 0], [{duration * 0.2:.2f}, 0.15], [{duration * 0.4:.2f}, 0]] }}
}}"""


# His clips keep every part solid and in its colours: his rage shows in his stamping, his fists and his steam, and a
# flash only tints him a little for a moment, never whitens him.
BOSS_CLIPS = "\n".join([
    """\
Clip {
    name: "Idle_1"; duration: 2.0; loop: true
    Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [1.0, [1.03, 0.97, 1.03]], [2.0, [1, 1, 1]]] }
    Track { target: head; property: "y"; keys: [[0, 1.4], [1.0, 1.36], [2.0, 1.4]] }
    Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, -5], [1.0, 5], [2.0, -5]] }
    Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 5], [1.0, -5], [2.0, 5]] }
}
Clip {
    name: "Idle_2"; duration: 2.0; loop: true
    Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [0.5, -15], [1.5, 15], [2.0, 0]] }
    Track { target: head; property: "eulerRotation.y"; keys: [[0, 0], [0.5, -20], [1.5, 20], [2.0, 0]] }
    Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [1.0, -40], [2.0, 0]] }
}
Clip {
    name: "Damage"; duration: 0.6
    Track { target: body; property: "z"; keys: [[0, 0], [0.1, -0.5, Easing.OutCubic], [0.6, 0]] }
    Track { target: body; property: "eulerRotation.x"; keys: [[0, 0], [0.1, -15], [0.6, 0]] }
    Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.1, [1.08, 0.92, 1.08]], [0.6, [1, 1, 1]]] }
    Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [0.12, 12], [0.3, -6], [0.6, 0]] }
    Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.12, -35], [0.6, 0]] }
    Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.12, 35], [0.6, 0]] }
    Track { target: model; property: "flash"; keys: [[0, 0], [0.04, 0.3], [0.15, 0]] }
}
Clip {
    name: "Escape"; duration: 1.6
    Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [0.4, 180, Easing.OutQuad]] }
    Track { target: body; property: "z"; keys: [[0, 0], [0.4, 0], [1.6, -8, Easing.InQuad]] }
    Track { target: body; property: "y"; keys: [[0, 0], [0.6, 0.5, Easing.OutQuad], [1.0, 0, Easing.InQuad], [1.3, 0.3, Easing.OutQuad], [1.6, 0, Easing.InQuad]] }
    Track { target: rightArm; property: "eulerRotation.x"; keys: [[0, 0], [0.4, 50], [0.7, -50], [1.0, 50], [1.3, -50], [1.6, 50]] }
    Track { target: leftArm; property: "eulerRotation.x"; keys: [[0, 0], [0.4, -50], [0.7, 50], [1.0, -50], [1.3, 50], [1.6, -50]] }
}
Clip {
    name: "Win"; duration: 1.0; loop: true
    Track { target: body; property: "y"; keys: [[0, 0], [0.5, 0.3], [1.0, 0]] }
    Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, -120], [1.0, 0]] }
    Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, 120], [1.0, 0]] }
}""",
    attack(1, 3.0, {"right": [(0, 0), (0.6, -120), (0.9, 40), (1.6, 0)], "left": [(0, 0), (1.2, -120), (1.6, 40), (2.4, 0)]}),
    attack(2, 3.5, {"right": [(0, 0), (0.5, -130), (0.8, 40), (2.0, -130), (2.3, 40), (3.0, 0)],
                    "left": [(0, 0), (1.1, -130), (1.4, 40), (3.0, 0)]}),
    attack(3, 3.5, {"right": [(0, 0), (0.8, -150), (1.2, 60), (3.0, 0)], "left": [(0, 0), (0.8, -150), (1.2, 60), (3.0, 0)]}),
    """\
Clip {
    name: "Emotion_1"; duration: 2.0
    Track { target: body; property: "y"; keys: [[0, 0], [0.3, -0.12, Easing.OutQuad], [0.5, 0.15, Easing.OutQuad], [0.7, -0.12, Easing.InQuad], [0.9, 0.15], [1.1, 0, Easing.InQuad]] }
    Track { target: body; property: "scale"; keys: [[0, [1, 1, 1]], [0.8, [1.12, 1.12, 1.12]], [2.0, [1.05, 1.05, 1.05]]] }
    Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, -140], [0.7, -120], [0.9, -140], [1.1, -120], [2.0, 0]] }
    Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [0.5, 140], [0.7, 120], [0.9, 140], [1.1, 120], [2.0, 0]] }
    Track { target: head; property: "eulerRotation.z"; keys: [[0, 0], [0.4, 8], [0.6, -8], [0.8, 8], [1.0, -8], [1.2, 0]] }
    Track { target: steam; property: "scale"; keys: [[0, [0.01, 0.01, 0.01]], [0.5, [0.9, 0.9, 0.9], Easing.OutBack], [1.6, [1.1, 1.1, 1.1]], [2.0, [0.01, 0.01, 0.01]]] }
    Track { target: steam; property: "y"; keys: [[0, 0.9], [2.0, 1.1]] }
}
Clip {
    name: "Emotion_2"; duration: 2.2
    Track { target: body; property: "scale"; keys: [[0, [1.05, 1.05, 1.05]], [0.9, [1.25, 1.25, 1.25], Easing.OutBack], [2.2, [1.12, 1.12, 1.12]]] }
    Track { target: body; property: "eulerRotation.y"; keys: [[0, 0], [1.1, 360, Easing.InOutQuad]] }
    Track { target: body; property: "y"; keys: [[1.1, 0], [1.3, -0.15, Easing.OutQuad], [1.6, 0]] }
    Track { target: rightArm; property: "eulerRotation.z"; keys: [[0, 0], [1.1, -150], [1.4, -110], [1.7, -150], [2.2, -20]] }
    Track { target: leftArm; property: "eulerRotation.z"; keys: [[0, 0], [1.1, 150], [1.4, 110], [1.7, 150], [2.2, 20]] }
    Track { target: head; property: "eulerRotation.z"; keys: [[1.1, 0], [1.3, 10], [1.5, -10], [1.7, 10], [1.9, 0]] }
    Track { target: steam; property: "scale"; keys: [[0, [0.01, 0.01, 0.01]], [1.1, [0.9, 0.9, 0.9], Easing.OutBack], [1.9, [1.1, 1.1, 1.1]], [2.2, [0.01, 0.01, 0.01]]] }
    Track { target: steam; property: "y"; keys: [[0, 0.9], [2.2, 1.1]] }
}""",
])


def boss_figure():
    parts = indent(boss_parts(), 12)
    return f"""\
import QtQuick
import kit3d

// Dokkaebi, the boss: a red goblin king with two horns, a crown, a tiger-skin kilt and a studded club in his right
// hand. About 2.6 units tall, centred on its origin, its face towards +z; his hands are the dummies "RightSide" and
// "LeftSide". Written by tools/assets/make_figures.py.
Group3D {{
    {collider((1.6, 2.7, 1.1)).format("ARViewBossMonster")}

    Animator {{
        id: model
        objectName: "Model"
        script: "EdgeFlashEffect"  // lights his rim at each hit
        controller: "animation/Monster/BossMonsterOverrideController"
        y: -1.35

        Group3D {{
            id: body

{parts}
        }}

{indent(BOSS_CLIPS, 8)}
    }}
{indent(targets(0.2), 4)}
}}
"""


# The moments that the monster states react to, by clip: (normalised time, [(kind, attributes)]).
NORMAL_TIMELINE = {
    "Hit": [(0.95, [("Ani_End", {})])],
    "Die": [(0.95, [("Ani_End", {})])],
}
BOSS_TIMELINE = {
    "Idle_1": [(0.98, [("Ani_End", {})])],
    "Idle_2": [(0.98, [("Ani_End", {})])],
    "Attack_1": [(0.15, [("Slow_Start", {"TimeScale": "0.4"})]),
                 (0.2, [("Node_Start", {"DummyName": "RightSide"})]),
                 (0.4, [("Node_Start", {"DummyName": "LeftSide"})]),
                 (0.7, [("Slow_End", {}), ("Ani_Attack", {})]),
                 (0.97, [("Ani_End", {})])],
    "Attack_2": [(0.1, [("Slow_Start", {"TimeScale": "0.4"})]),
                 (0.14, [("Node_Start", {"DummyName": "RightSide"})]),
                 (0.3, [("Node_Start", {"DummyName": "LeftSide"})]),
                 (0.55, [("Node_Start", {"DummyName": "RightSide"})]),
                 (0.8, [("Slow_End", {}), ("Ani_Attack", {})]),
                 (0.97, [("Ani_End", {})])],
    "Attack_3": [(0.15, [("Slow_Start", {"TimeScale": "0.35"})]),
                 (0.22, [("Node_Start", {"DummyName": "RightSide"}), ("Node_Start", {"DummyName": "LeftSide"})]),
                 (0.5, [("Node_Start", {"DummyName": "RightSide"})]),
                 (0.75, [("Slow_End", {}), ("Ani_Attack", {})]),
                 (0.97, [("Ani_End", {})])],
    "Damage": [(0.95, [("Ani_End", {})])],
    "Emotion_1": [(0.5, [("Ani_Attack", {})]), (0.97, [("Ani_End", {})])],
    "Emotion_2": [(0.5, [("Ani_Attack", {})]), (0.97, [("Ani_End", {})])],
    "Escape": [(0.9, [("Game_Result", {})])],
}


def timeline(clips):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<AniEvent>"]
    for clip, entries in clips.items():
        lines.append(f'  <Ani Name="{clip}">')
        for time, events in entries:
            lines.append(f'    <Event Time="{time}">')
            for kind, attributes in events:
                extra = "".join(f' {key}="{value}"' for key, value in attributes.items())
                lines.append(f'      <EventInfo EventType="{kind}"{extra} />')
            lines.append("    </Event>")
        lines.append("  </Ani>")
    lines.append("</AniEvent>")
    return "\n".join(lines) + "\n"


def transitions_from(sources, to, **rest):
    return [dict(rest, **{"from": source, "to": to}) for source in sources]


# The shared controllers. A model's own clips take the placeholders' places (ReplaceClip). Hits, deaths and wins come
# only from the states that allow them, so that a hit ordered in the same frame as the death cannot undo it.
NORMAL_CONTROLLER = {
    "states": [
        {"name": "Idle", "clip": "EmptyIdle", "loop": True},
        {"name": "Hit_1", "clip": "EmptyHit"},
        {"name": "Die", "clip": "EmptyDie"},
        {"name": "Win", "clip": "EmptyWin", "loop": True},
    ],
    "transitions": [
        *transitions_from(["Idle", "Hit_1"], "Die", trigger="Die"),
        *transitions_from(["Idle", "Hit_1"], "Win", trigger="Win"),
        *transitions_from(["Idle", "Hit_1"], "Hit_1", trigger="Hit"),
        {"from": "Hit_1", "to": "Idle", "exitTime": 1},
    ],
}

BOSS_STATES = ["Idle_1", "Idle_2", "Attack_1", "Attack_2", "Attack_3", "Damage", "Emotion_1", "Emotion_2"]
BOSS_CONTROLLER = {
    "states": [{"name": "Idle_1", "clip": "EmptyIdle_1", "loop": True},
               {"name": "Idle_2", "clip": "EmptyIdle_2", "loop": True},
               *({"name": name, "clip": "Empty" + name} for name in BOSS_STATES[2:]),
               {"name": "Escape", "clip": "EmptyEscape"},
               {"name": "Win", "clip": "EmptyWin", "loop": True}],
    "transitions": [
        *transitions_from(BOSS_STATES, "Escape", trigger="Escape"),
        *(t for n in (1, 2) for t in transitions_from(BOSS_STATES, f"Emotion_{n}", trigger="Emotion",
                                                      when={"EmotionState": n})),
        *transitions_from(BOSS_STATES[:5], "Damage", trigger="Damage"),
        *(t for n in (1, 2, 3) for t in transitions_from(["Idle_1", "Idle_2"], f"Attack_{n}", trigger="Attack",
                                                         when={"AttackState": n})),
        {"from": "Idle_1", "to": "Idle_2", "when": {"IdleState": 2}, "exitTime": 1},
        {"from": "Idle_2", "to": "Idle_1", "when": {"IdleState": 1}, "exitTime": 1},
        *({"from": name, "to": "Idle_1", "exitTime": 1} for name in BOSS_STATES[2:]),
    ],
}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    for name, spec in MONSTERS.items():
        write(ASSETS / "Character" / name / f"{name}.qml", normal_figure(name, spec))
        write(ASSETS / "Character" / name / "anievent.xml", timeline(NORMAL_TIMELINE))
    write(ASSETS / "Character" / "Dokkaebi" / "Dokkaebi.qml", boss_figure())
    write(ASSETS / "Character" / "Dokkaebi" / "anievent.xml", timeline(BOSS_TIMELINE))
    for name, controller in (("MonsterOverideController", NORMAL_CONTROLLER),
                             ("BossMonsterOverrideController", BOSS_CONTROLLER)):
        write(ASSETS / "animation" / "Monster" / f"{name}.json", json.dumps(controller, indent=2) + "\n")


if __name__ == "__main__":
    main()
