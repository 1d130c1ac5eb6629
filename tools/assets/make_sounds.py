#!/usr/bin/env python3
"""Synthesises every effect and music loop under assets/sounds/. See docs/art.md for what they are."""

from pathlib import Path

from synth import Track, bass, bell, hertz, lead, marimba, noise, pad, sweep

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
EFFECT_PEAK = 0.6
MUSIC_PEAK = 0.5

# The bass note, then the three notes played above it.
CHORDS = {
    "C": "C3 E4 G4 C5", "Dm": "D3 D4 F4 A4", "Em": "E3 E4 G4 B4", "E": "E3 E4 G#4 B4",
    "F": "F2 F4 A4 C5", "G": "G2 D4 G4 B4", "Am": "A2 E4 A4 C5",
}
KICK = sweep(150, 45, 0.16, 18)
SNARE = noise(0.14, 26, 0.6)
HAT = noise(0.04, 90, 1)


def fanfare(score, step):
    return Track().play(lead, score, step, gain=0.6).play(bell, score, step, gain=0.6)


def punch():
    return Track().add(sweep(320, 70, 0.16, 16)).add(noise(0.1, 40, 0.5), gain=0.8)


def effects():
    return {
        "common/NormalClickSnd": Track().add(sweep(620, 1050, 0.07, 45)),
        "common/WarningSnd": Track().play(marimba, "E4 C4 -", 0.12),
        "common/DropCoinSnd": Track().play(bell, "B5 E6 - -", 0.07),
        "bg/EarnLeafletPointSnd": Track().play(bell, "C5 E5 G5 C6 E6 G6 -", 0.06),
        "randombox/randombox_drop": punch().add(sweep(220, 90, 0.12, 22), 0.18, 0.45)
                                           .play(bell, "G5 C6", 0.08, 0.3, 0.3),
        "randombox/randombox_raser": Track().add(sweep(220, 1760, 0.7, 0.5), gain=0.4)
                                            .play(bell, "C6 E6 G6 C7 -", 0.06, 0.62),
        "arview/Good": Track().add(sweep(400, 900, 0.06, 30)).play(bell, "G5 C6", 0.06, gain=0.7),
        "arview/Great": Track().add(sweep(500, 1200, 0.07, 28)).play(bell, "C6 E6 G6", 0.05, gain=0.65),
        "arview/Perfect": punch().play(bell, "C6 E6 G6 C7", 0.045, gain=0.6),
        "arview/Miss": Track().add(sweep(392, 165, 0.26, 7)),
        "arview/Hit": punch(),
        "arview/CounterAttack": Track().add(noise(0.22, 2, 0.25, attack=0.18))
                                       .add(sweep(190, 50, 0.35, 8), 0.2),
        "arview/BossRoar": Track().add(sweep(150, 70, 0.9, 2)).add(sweep(171, 84, 0.9, 2))
                                  .add(noise(0.9, 2.5, 0.12, attack=0.1), gain=2.5),
        "arview/Countdown": Track().play(marimba, "A5", 0.12),
        "arview/Go": fanfare("A5 E6 - - -", 0.07),
        "arview/SuccessCatchingMonster": fanfare("G4 C5 E5 G5 - E5 G5 - C6 - - - - -", 0.09)
                                         .play(bass, "C3 - - - G2 - - - C3 - - - - -", 0.09, gain=0.5),
        "arview/MissionFail": Track().play(lead, "G4 F#4 F4 E4 - -", 0.22)
                                     .play(bass, "C3 B2 A#2 A2 - -", 0.22, gain=0.6),
        "findingtoken/BlackholeTouch": Track().add(sweep(900, 180, 0.3, 9)).play(bell, "E6 B5", 0.05, 0.12, 0.5),
        "findingtoken/RightAnswer": fanfare("C5 E5 G5 C6 - - -", 0.08),
        "findingtoken/WrongAnswer": Track().play(marimba, "E4 C4 A3 - -", 0.14),
        "findingtoken/Under5Second_FindingToken": Track().play(marimba, "A5 - - - E5 - - -", 0.125),
        "basketball/Throw": Track().add(sweep(260, 620, 0.12, 20)).add(noise(0.08, 60, 0.4), gain=0.5),
        "basketball/Bounce": Track().add(sweep(180, 60, 0.14, 24)).add(noise(0.05, 30, 0.6), gain=0.6),
        "basketball/Shot": Track().add(noise(0.18, 12, 0.3, attack=0.02), gain=0.9),
        "basketball/GoalIn": Track().play(bell, "G5 C6 E6", 0.06, gain=0.8),
        "basketball/SuccessBasketball": fanfare("C5 E5 G5 C6 E6 - - -", 0.09),
        "basketball/Under5Second_Basketball": Track().play(marimba, "B5 - - - F#5 - - -", 0.125),
    }


def song(tempo, chords, voice, melody, driving=False):
    """A loop in four-four time: one chord and eight words of melody to a bar."""
    step = 30 / tempo
    bars = chords.split()
    track = Track(len(bars) * 8 * step).play(voice, melody, step, gain=0.8)
    for bar, chord in enumerate(bars):
        start = bar * 8 * step
        root, low, middle, high = CHORDS[chord].split()
        bass_line = f"{root} " * 8 if driving else f"{root} - - {root} {root} - . ."
        track.play(bass, bass_line, step, start, 0.5)
        track.play(marimba, f"{low} {middle} {high} {middle} " * 2, step, start, 0.2)
        for note in (low, middle, high):
            track.add(pad(hertz(note), 8 * step), start, 0.09)
        for beat in range(4):
            time = start + beat * 2 * step
            track.add(HAT, time + step, 0.12)
            if driving or beat % 2 == 0:
                track.add(KICK, time, 0.7 if driving else 0.35)
            if driving and beat % 2:
                track.add(SNARE, time, 0.55)
    return track


def music():
    return {
        "bgm/rpg_19_loop": song(120, "C G Am F C G F G", marimba, """
            E5 . G5 E5 C6 - G5 .   D5 . G5 A5 B5 - G5 .   C6 . B5 A5 E5 - A5 .   A5 G5 F5 A5 G5 - . .
            E5 . G5 E5 C6 - E6 .   D6 . B5 G5 D6 - B5 .   A5 . C6 A5 F5 - A5 .   G5 - D5 - G5 F5 D5 ."""),
        "bg/UISignUpSnd": song(90, "F G Em Am Dm G", bell, """
            A5 - C6 - A5 G5 F5 -   G5 - B5 - D6 - . .   B5 - G5 - E5 G5 B5 -
            A5 - - - E5 - . .      F5 - A5 - D6 C6 A5 - B5 - G5 - D5 - G5 -"""),
        "arview/InBattle": song(150, "Am F C G Am F G G", lead, """
            A4 . A4 C5 E5 - D5 C5   A4 . A4 C5 F5 - E5 C5   G4 . C5 E5 G5 - E5 C5   D5 - B4 - G4 - B4 .
            A4 . C5 E5 A5 - G5 E5   F5 - E5 C5 A4 - C5 .    D5 . D5 E5 G5 - D5 B4   D5 - G5 - E5 D5 B4 .""",
                                driving=True),
        "arview/battle_01_loop": song(168, "Am Am F E Am Dm E E", lead, """
            A4 A4 . A4 C5 . B4 A4   E5 - D#5 E5 C5 - A4 .   F5 F5 . F5 E5 . C5 A4   G#4 - B4 - E5 - . .
            A5 A5 . A5 G5 . E5 C5   D5 - F5 - A5 - F5 D5    E5 . E5 F5 E5 . D5 B4   G#4 - B4 - E5 D5 B4 G#4""",
                                      driving=True),
        "fullvideolistbg/LeafletWalk": song(104, "C Am F G", marimba, """
            E5 - G5 - C6 - G5 .   E5 - A5 - C6 - A5 .   F5 - A5 - C6 - A5 .   G5 - B5 - D6 - B5 ."""),
        "fullvideolistbg/LeafletBreeze": song(88, "F C Dm G", bell, """
            A5 - - C6 A5 - F5 -   G5 - - E5 C5 - . .    F5 - A5 - D6 - A5 -   B5 - G5 - D5 - . ."""),
        "fullvideolistbg/LeafletMarket": song(126, "G Em C G", lead, """
            D5 . G5 B5 D6 - B5 .   E5 . G5 B5 E5 - . .   C6 - E5 G5 C6 - G5 .   B5 - D5 - G5 - . ."""),
        "arview/End": song(112, "C F G C", bell, """
            G5 - E5 G5 C6 - - .   A5 - F5 A5 C6 - A5 .   B5 - G5 B5 D6 - B5 .   C6 - G5 - E5 - . ."""),
    }


if __name__ == "__main__":
    for tracks, peak in ((effects(), EFFECT_PEAK), (music(), MUSIC_PEAK)):
        for name, track in tracks.items():
            track.write(SOUNDS / f"{name}.wav", peak)
