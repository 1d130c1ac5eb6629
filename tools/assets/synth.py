"""A very small synthesiser: voices make lists of samples, and a Track mixes them into a WAV file."""

import math
import random
import struct
import wave

RATE = 22050
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note written like "A4" or "F#5"."""
    semitone = _SEMITONES[note[0]] + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _render(seconds, sample_at, attack=0.004, release=0.03):
    """Samples a function of time, fading both ends so that neither clicks."""
    times = (i / RATE for i in range(int(seconds * RATE)))
    return [sample_at(t) * min(1, t / attack, (seconds - t) / release) for t in times]


def _voice(partials, attack=0.004, release=0.03, tail=0.0):
    """Makes a voice from (multiple of the pitch, level, decay per second) partials."""

    def play(pitch, seconds):
        audible = [(math.tau * pitch * multiple, level, decay) for multiple, level, decay in partials
                   if pitch * multiple < RATE * 0.45]
        return _render(seconds + tail,
                       lambda t: sum(level * math.exp(-decay * t) * math.sin(speed * t)
                                     for speed, level, decay in audible), attack, release)

    return play


bell = _voice([(1, 1, 6), (2, 0.3, 9), (3, 0.12, 14), (4.2, 0.06, 22)], release=0.2, tail=0.4)
marimba = _voice([(1, 1, 9), (4, 0.25, 30), (9.2, 0.05, 60)], release=0.08, tail=0.15)
lead = _voice([(1, 0.9, 2), (2, 0.15, 3), (3, 0.28, 4), (5, 0.12, 6), (7, 0.05, 8)], attack=0.008)
bass = _voice([(1, 1, 3), (2, 0.5, 5), (3, 0.25, 8)], attack=0.006)
pad = _voice([(1, 0.6, 0.4), (1.004, 0.3, 0.4), (2, 0.15, 0.8)], attack=0.12, release=0.3, tail=0.15)


def sweep(start, end, seconds, decay):
    """A sine that glides from one pitch to another."""
    rate = math.log(end / start) / seconds
    return _render(seconds, lambda t: math.exp(-decay * t)
                   * math.sin(math.tau * start * math.expm1(rate * t) / rate), 0.002, 0.015)


def noise(seconds, decay, brightness, attack=0.002):
    """Low-passed noise; a brightness of 1 leaves it white. It is the same on every run."""
    source = random.Random(1)
    level = 0.0

    def sample_at(t):
        nonlocal level
        level += brightness * (source.uniform(-1, 1) - level)
        return level * math.exp(-decay * t)

    return _render(seconds, sample_at, attack, 0.015)


class Track:
    """A mix. Given a loop length, whatever rings past the end comes round to the start."""

    def __init__(self, loop_seconds=0):
        self._samples = [0.0] * round(loop_seconds * RATE)
        self._loops = loop_seconds > 0

    def add(self, samples, start=0.0, gain=1.0):
        first = round(start * RATE)
        if not self._loops:
            self._samples += [0.0] * (first + len(samples) - len(self._samples))
        for index, sample in enumerate(samples, first):
            self._samples[index % len(self._samples)] += sample * gain
        return self

    def play(self, voice, score, step, start=0.0, gain=1.0):
        """Plays one word of the score each step: a note, "-" to hold it or "." to rest."""
        words = score.split()
        for index, word in enumerate(words):
            if word in "-.":
                continue
            steps = 1
            while words[index + steps:index + steps + 1] == ["-"]:
                steps += 1
            self.add(voice(hertz(word), steps * step), start + index * step, gain)
        return self

    def write(self, file, peak):
        scale = peak * 32767 / max(map(abs, self._samples))
        frames = struct.pack(f"<{len(self._samples)}h", *(round(s * scale) for s in self._samples))
        file.parent.mkdir(parents=True, exist_ok=True)
        with wave.open(str(file), "wb") as output:
            output.setparams((1, 2, RATE, 0, "NONE", ""))
            output.writeframes(frames)
