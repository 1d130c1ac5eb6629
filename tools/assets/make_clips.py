#!/usr/bin/env python3
"""Composes the sandbox server's short videos from the project's art and music, and encodes them with ffmpeg.

    make_clips.py OUTPUT_FOLDER

Each clip is a backdrop that pans or zooms, one or two figures that bounce, sway or run across, a caption, and one of
the synthesised music loops with an effect on top. It writes NAME.mp4 (H.264 and AAC, 30 fps, faststart), NAME.jpg (a
thumbnail) and clips.json (what each clip is). A clip whose recipe has not changed since the last run is kept.
"""

import hashlib
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art"
MONSTERS = ROOT / "assets" / "ui" / "atlas_new" / "uimonsterhuntingpopup" / "UIMonsterHuntingPopUp"
MOTIFS = ROOT / "sandbox" / "data" / "pictures" / "motifs"
SOUNDS = ROOT / "assets" / "sounds"
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FPS = 30
LARGE, SMALL = (720, 1280), (540, 960)
THUMB_WIDTH = 360
INDEX = "clips.json"
# Part of every recipe, so that a change to how clips are made remakes them all.
VERSION = 1

TOWN = ART / "scenes" / "town.svg"
PARTY = ART / "scenes" / "town_party.svg"
STREET = ART / "scenes" / "street_panorama.svg"
SPLASH = ART / "scenes" / "splash.svg"


def motif(name):
    return MOTIFS / f"{name}.svg"


def pibbo(pose):
    return ART / "pibbo" / f"{pose}.svg"


def monster(name):
    return MONSTERS / f"Monster_{name}.svg"


def item(name):
    return ART / "items" / f"{name}.svg"


MUSIC = [SOUNDS / "bgm" / "rpg_19_loop.wav", SOUNDS / "bg" / "UISignUpSnd.wav", SOUNDS / "arview" / "InBattle.wav",
         SOUNDS / "arview" / "battle_01_loop.wav", SOUNDS / "arview" / "End.wav"]
EFFECTS = [SOUNDS / "common" / "DropCoinSnd.wav", SOUNDS / "arview" / "Good.wav", SOUNDS / "arview" / "Perfect.wav",
           SOUNDS / "bg" / "EarnLeafletPointSnd.wav", SOUNDS / "arview" / "SuccessCatchingMonster.wav",
           SOUNDS / "randombox" / "randombox_drop.wav", SOUNDS / "arview" / "Go.wav"]

# (backdrop, how it moves, figures with how each moves, caption, seconds). Backdrops that are wide pan; tall ones zoom.
SCENES = [
    (TOWN, "pan", [(pibbo("wave"), "bounce")], "우리 동네 산책 시작!", 8),
    (motif("sunset"), "zoom_in", [(pibbo("happy"), "sway")], "노을 맛집 발견", 12),
    (PARTY, "pan", [(monster("Mongle"), "bounce"), (pibbo("point"), "sway")], "몽글이를 만났어요", 15),
    (motif("night"), "zoom_out", [(monster("Byeolsa"), "float")], "한강 야경과 별사탕", 10),
    (motif("beach"), "zoom_in", [(pibbo("happy"), "bounce"), (item("coin_pile"), "run")], "파도 소리 들으며", 20),
    (STREET, "pan", [(monster("Dokkaebi"), "run"), (pibbo("search"), "bounce")], "골목에서 도깨비 추격전", 18),
    (motif("cafe"), "zoom_in", [(motif("coffee"), "float")], "창가 자리 라떼 한 잔", 6),
    (motif("park"), "zoom_out", [(monster("Dotori"), "bounce"), (pibbo("wave"), "sway")], "공원 도토리 사냥", 25),
    (TOWN, "pan_back", [(monster("Gureumi"), "float"), (item("gift"), "bounce")], "구름이가 선물을 줬어요", 9),
    (motif("blossom"), "zoom_in", [(monster("Beoseot"), "bounce")], "꽃길 위 버섯이", 14),
    (motif("autumn"), "zoom_out", [(pibbo("think"), "sway"), (item("random_box"), "bounce")], "랜덤박스 열어볼까?", 7),
    (PARTY, "pan_back", [(monster("Bulttong"), "run"), (pibbo("happy"), "bounce")], "동네 축제 한가운데", 30),
    (motif("sunset"), "zoom_out", [(item("basketball"), "bounce"), (pibbo("point"), "sway")], "오늘 슛 감각 최고", 11),
    (STREET, "pan_back", [(pibbo("wave"), "bounce")], "출근길 포인트 적립", 5),
    (motif("night"), "zoom_in", [(monster("Mongle"), "sway"), (item("crown"), "float")], "밤 산책 왕관 획득", 16),
    (motif("beach"), "zoom_out", [(motif("icecream"), "bounce")], "바닷가 아이스크림", 8),
    (SPLASH, "zoom_in", [(pibbo("happy"), "bounce")], "트로비와 함께라면", 10),
    (motif("park"), "zoom_in", [(monster("Gureumi"), "run"), (pibbo("search"), "sway")], "구름이 어디 갔지?", 22),
    (TOWN, "pan", [(item("medal_1"), "float"), (pibbo("happy"), "bounce")], "이번 주 랭킹 1위!", 13),
    (motif("cafe"), "zoom_out", [(motif("cake"), "bounce"), (pibbo("wave"), "sway")], "숨은 디저트 가게", 9),
    (motif("blossom"), "zoom_out", [(monster("Dotori"), "float")], "봄바람 타고 도토리", 6),
    (STREET, "pan", [(monster("Byeolsa"), "bounce"), (item("battery"), "run")], "배터리 충전 완료", 17),
    (motif("autumn"), "zoom_in", [(pibbo("sleep"), "float")], "낙엽 위에서 낮잠", 28),
    (PARTY, "pan", [(monster("Beoseot"), "sway"), (monster("Dokkaebi"), "bounce")], "몬스터 댄스 타임", 12),
]


def recipes():
    """What every clip is made of, in order; odd clips are the smaller size."""
    clips = []
    for number, (backdrop, moves, figures, caption, seconds) in enumerate(SCENES, 1):
        width, height = LARGE if number % 2 else SMALL
        clips.append({"name": f"clip{number:02d}", "backdrop": str(backdrop), "moves": moves,
                      "figures": [[str(art), motion] for art, motion in figures], "caption": caption,
                      "seconds": seconds, "width": width, "height": height,
                      "music": str(MUSIC[number % len(MUSIC)]), "effect": str(EFFECTS[number % len(EFFECTS)])})
    return clips


def fingerprint(clip):
    """Changes when the recipe or any file that it reads changes."""
    digest = hashlib.sha256(json.dumps([VERSION, clip], sort_keys=True).encode())
    for path in [clip["backdrop"], clip["music"], clip["effect"]] + [art for art, _ in clip["figures"]]:
        digest.update(Path(path).read_bytes())
    return digest.hexdigest()


def backdrop_filters(moves, width, height, frames):
    """Pans across a wide backdrop, or zooms into or out of a tall one, filling the frame: the filters that size the
    still once, and the one that moves it on every frame."""
    progress = f"(on/{frames - 1})"
    if moves.startswith("pan"):
        along = progress if moves == "pan" else f"(1-{progress})"
        return (f"scale=-2:{height * 5 // 4}",
                f"zoompan=z=1:x='(iw-iw/zoom)*{along}':y='(ih-ih/zoom)/2':d=1:s={width}x{height}:fps={FPS}")
    zoom = f"1+0.3*{progress}" if moves == "zoom_in" else f"1.3-0.3*{progress}"
    large = f"{width * 3 // 2}:{height * 3 // 2}"
    return (f"scale={large}:force_original_aspect_ratio=increase,crop={large}",
            f"zoompan=z='{zoom}':x='iw/2-iw/zoom/2':y='ih/2-ih/zoom/2':d=1:s={width}x{height}:fps={FPS}")


def figure_place(motion, slot, count):
    """Where a figure stands at time t, as overlay's x and y: W and H are the frame's size, w and h the figure's."""
    across = (slot + 1) / (count + 1)
    ground = f"H*0.72-h"
    return {
        "bounce": (f"W*{across}-w/2", f"{ground}-abs(sin(t*2.6+{slot}))*H*0.16"),
        "sway": (f"W*{across}-w/2+sin(t*1.4+{slot})*W*0.12", f"{ground}+sin(t*2.8)*H*0.01"),
        "float": (f"W*{across}-w/2+sin(t*0.9)*W*0.08", f"H*0.45-h/2+sin(t*1.7+{slot})*H*0.05"),
        "run": (f"mod(t*W*0.35+{slot}*W*0.5,W+w)-w", f"{ground}-abs(sin(t*6))*H*0.03"),
    }[motion]


def compose(clip, work):
    """ffmpeg's arguments for one clip: no shell, so nothing in them is interpreted."""
    width, height, seconds = clip["width"], clip["height"], clip["seconds"]
    frames = seconds * FPS
    figure_width = width * (0.46 if len(clip["figures"]) == 1 else 0.36)
    # Each drawing is rasterised once and repeated by the loop filter, which is far quicker than decoding it anew.
    arguments = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-threads", "2",
                 "-width", str(width * 2), "-height", str(height * 2), "-keep_ar", "1", "-i", clip["backdrop"]]
    for art, _ in clip["figures"]:
        arguments += ["-width", str(round(figure_width)), "-height", str(round(figure_width)), "-keep_ar", "1",
                      "-i", art]
    sound = len(clip["figures"]) + 1
    arguments += ["-stream_loop", "-1", "-i", clip["music"], "-i", clip["effect"]]

    caption = Path(work) / f"{clip['name']}.txt"
    caption.write_text(clip["caption"], encoding="utf-8")
    size, move = backdrop_filters(clip["moves"], width, height, frames)
    repeat = f"loop=loop={frames - 1}:size=1,setpts=N/{FPS}/TB"
    # A backdrop may leave its sky transparent.
    graph = [f"color=c=0xCFE8FF:s={width}x{height}:r={FPS}:d={seconds}[sky]",
             f"[0:v]format=rgba,{size},{repeat},{move}[backdrop]",
             "[sky][backdrop]overlay=shortest=1,format=yuv420p[v0]"]
    for slot, (_, motion) in enumerate(clip["figures"]):
        x, y = figure_place(motion, slot, len(clip["figures"]))
        graph.append(f"[{slot + 1}:v]format=rgba,{repeat}[f{slot}]")
        graph.append(f"[v{slot}][f{slot}]overlay=x='{x}':y='{y}':shortest=1[v{slot + 1}]")
    graph.append(f"[v{len(clip['figures'])}]drawtext=fontfile={FONT}:textfile={caption}:fontsize={width // 15}"
                 f":fontcolor=white:box=1:boxcolor=0x5B4BFF@0.85:boxborderw={width // 36}:x=(w-tw)/2:y=h*0.12"
                 f":alpha='min(1,t/0.6)'[video]")
    graph.append(f"[{sound}:a]atrim=0:{seconds},volume=0.7,afade=t=out:st={seconds - 1}:d=1[music]")
    graph.append(f"[{sound + 1}:a]adelay=400|400,apad[effect]")
    graph.append("[music][effect]amix=inputs=2:duration=first:normalize=0,aresample=44100,"
                 "aformat=channel_layouts=stereo[audio]")
    arguments += ["-filter_complex", ";".join(graph), "-map", "[video]", "-map", "[audio]", "-t", str(seconds),
                  "-r", str(FPS), "-c:v", "libx264", "-preset", "veryfast", "-crf", "31", "-maxrate", "600k",
                  "-bufsize", "1200k", "-g", str(FPS * 2), "-pix_fmt", "yuv420p", "-profile:v", "main",
                  "-c:a", "aac", "-b:a", "64k", "-movflags", "+faststart"]
    return arguments


def make(clip, folder, work):
    video = folder / f"{clip['name']}.mp4"
    subprocess.run(compose(clip, work) + [str(video)], check=True, stdin=subprocess.DEVNULL)
    subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-ss", "1.5", "-i", str(video),
                    "-frames:v", "1", "-vf", f"scale={THUMB_WIDTH}:-2", "-q:v", "5", str(folder / f"{clip['name']}.jpg")],
                   check=True, stdin=subprocess.DEVNULL)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    index_file = folder / INDEX
    made = json.loads(index_file.read_text()) if index_file.exists() else {}
    clips = recipes()
    for clip in clips:
        clip["fingerprint"] = fingerprint(clip)
    stale = [clip for clip in clips if made.get(clip["name"], {}).get("fingerprint") != clip["fingerprint"]
             or not (folder / f"{clip['name']}.mp4").exists() or not (folder / f"{clip['name']}.jpg").exists()]
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(max(1, min(8, os.cpu_count() // 2))) as pool:
        list(pool.map(lambda clip: make(clip, folder, work), stale))
    index = {clip["name"]: {"width": clip["width"], "height": clip["height"], "seconds": clip["seconds"],
                            "caption": clip["caption"], "fingerprint": clip["fingerprint"],
                            "bytes": (folder / f"{clip['name']}.mp4").stat().st_size} for clip in clips}
    index_file.write_text(json.dumps(index, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"{len(stale)} of {len(clips)} clips made, {sum(row['bytes'] for row in index.values())} bytes in all")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
