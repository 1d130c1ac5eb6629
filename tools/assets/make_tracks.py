#!/usr/bin/env python3
"""Composes the background tracks that the sandbox server offers to the video maker, and encodes each as MP3.

    make_tracks.py OUTPUT_FOLDER

Each track is a short loop from the project's own synthesiser (the song form of make_sounds.py), in a key, tempo and
voice of its own, so that a test can tell one track from another in a finished video. It writes NAME.mp3 for each
entry of sandbox/data/sounds.json and tracks.json (the recipes, so that an unchanged track is kept).
"""

import hashlib
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from make_sounds import MUSIC_PEAK, song
from synth import bell, lead, marimba

SOUNDS = Path(__file__).resolve().parents[2] / "sandbox" / "data" / "sounds.json"
INDEX = "tracks.json"
VERSION = 1
VOICES = {"bell": bell, "lead": lead, "marimba": marimba}

# file: (tempo, chords, voice, melody, driving)
RECIPES = {
    "morning_walk": (116, "C F G C", "marimba", """
        C5 E5 G5 E5 C6 - G5 .   A5 - F5 A5 C6 - A5 .   B5 - G5 D5 B5 - G5 .   C6 - G5 - E5 - C5 ."""),
    "city_lights": (132, "Am F C G", "lead", """
        A4 . C5 E5 A5 - E5 C5   F5 . A4 C5 F5 - C5 A4   G4 . C5 E5 G5 - E5 C5   D5 - B4 - G4 - . .""", True),
    "rainy_cafe": (84, "Dm G C Am", "bell", """
        F5 - A5 - D6 - A5 -   G5 - B5 - D6 - . .   E5 - G5 - C6 - G5 -   E5 - C5 - A4 - . ."""),
    "picnic_day": (144, "G Em C G", "marimba", """
        D5 G5 B5 G5 D6 B5 G5 .   E5 G5 B5 G5 E6 - . .   C6 E5 G5 C6 E6 - C6 .   B5 D5 G5 B5 D6 - . ."""),
    "night_run": (160, "Em C G E", "lead", """
        E5 E5 . E5 G5 . B4 E5   C5 - E5 C5 G5 - E5 .   D5 . G5 B5 D6 - B5 G5   G#4 - B4 - E5 - . .""", True),
}


def fingerprint(name):
    return hashlib.sha256(json.dumps([VERSION, RECIPES[name]]).encode()
                          + (Path(__file__).parent / "synth.py").read_bytes()).hexdigest()


def make(name, folder, work):
    tempo, chords, voice, melody, *driving = RECIPES[name]
    wav = Path(work) / f"{name}.wav"
    song(tempo, chords, VOICES[voice], melody, bool(driving and driving[0])).write(wav, MUSIC_PEAK)
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", str(wav), "-codec:a", "libmp3lame",
                    "-b:a", "96k", "-ar", "44100", "-ac", "2", str(folder / f"{name}.mp3")], check=True,
                   stdin=subprocess.DEVNULL)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    index_file = folder / INDEX
    made = json.loads(index_file.read_text()) if index_file.exists() else {}
    names = [sound["file"] for sound in json.loads(SOUNDS.read_text(encoding="utf-8"))]
    missing = [name for name in names if name not in RECIPES]
    if missing:
        sys.exit(f"no recipe for {', '.join(missing)}")
    index = {name: fingerprint(name) for name in names}
    stale = [name for name in names if made.get(name) != index[name] or not (folder / f"{name}.mp3").exists()]
    with tempfile.TemporaryDirectory() as work:
        for name in stale:
            make(name, folder, work)
    index_file.write_text(json.dumps(index, indent=1) + "\n")
    print(f"{len(stale)} of {len(names)} tracks made")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
