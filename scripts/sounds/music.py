"""The three loops, written on a grid of eighth notes.

In a line of music "." is a rest, "-" holds the note before it and "|" only marks the bars. A tune
names its notes; an accompaniment counts them in each bar's chord, from 0 for the bass.
"""

import math
from functools import cache

from . import instruments as voices
from .synth import frames, lay, match_level, mix, pitch, reverberate

LEVEL = -23  # of the loudest two seconds: under the effects
STEPS_PER_BAR = 8

CHORDS = {  # the bass, its fifth, then three close notes
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E2 B2 G3 B3 E4",
    "E": "E2 B2 G#3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E2 A3 C4 E4",
}


def notes(line):
    """Yields the first step, the length in steps and the symbol of each note in a line."""
    bars = [bar.split() for bar in line.split("|")]
    if odd := [bar for bar in bars if len(bar) != STEPS_PER_BAR]:
        raise ValueError(f"A bar needs {STEPS_PER_BAR} steps: {' '.join(odd[0])}")
    symbols = [symbol for bar in bars for symbol in bar] + ["."]
    starts = [step for step, symbol in enumerate(symbols) if symbol != "-"]
    for start, end in zip(starts, starts[1:]):
        if symbols[start] != ".":
            yield start, end - start, symbols[start]


@cache
def play(instrument, *arguments):
    return instrument(*arguments)


class Song:
    """A stereo loop, one chord a bar, to which parts are added. `pan` runs from -1 (left) to 1."""

    def __init__(self, tempo, chords, swing=0):
        self.step = 30 / tempo  # seconds
        self.swing = swing  # the share of a step by which off-beats come late
        self.chords = [CHORDS[name].split() for name in chords.split()]
        self.channels = ([], [])

    def tune(self, instrument, gain, line, bar=0, pan=0, octave=0):
        for step, length, note in notes(line):
            sound = play(instrument, pitch(note) * 2**octave, length * self.step)
            self._place(sound, bar * STEPS_PER_BAR + step, gain, pan)

    def accompany(self, instrument, gain, line, pan=0, octave=0):
        for bar, chord in enumerate(self.chords):
            for step, length, degrees in notes(line):
                for degree in degrees:
                    sound = play(instrument, pitch(chord[int(degree)]) * 2**octave, length * self.step)
                    self._place(sound, bar * STEPS_PER_BAR + step, gain, pan)

    def beat(self, drum, gain, line, pan=0):
        """Repeats a line of strong (X) and weak (x) strokes through the whole song."""
        for bar in range(0, len(self.chords), line.count("|") + 1):
            for step, _, stroke in notes(line):
                self._place(play(drum), bar * STEPS_PER_BAR + step, gain if stroke == "X" else gain / 2, pan)

    def loop(self, room):
        """The finished channels. What rings past the end is laid over the start, so there is no seam."""
        length = frames(len(self.chords) * STEPS_PER_BAR * self.step)
        channels = []
        for channel, size in zip(self.channels, (1, 1.13)):
            ringing = reverberate(channel, room, wet=0.35, size=size)
            channels.append(mix((0, 1, ringing[:length]), (0, 1, ringing[length:])))
        return match_level(channels, LEVEL, window=2)

    def _place(self, sound, step, gain, pan):
        start = (step + self.swing * (step % 2)) * self.step
        angle = (pan + 1) * math.pi / 4
        for channel, share in zip(self.channels, (math.cos(angle), math.sin(angle))):
            lay(channel, sound, start, gain * share)


def drip():
    return voices.bubble(700)


def menu():
    """A slow sway in a sunny lagoon."""
    song = Song(tempo=96, swing=0.22, chords="C Em F G  C Am Dm G  F G Em Am  F G C G")
    verse = (
        "E5 - G5 - C6 - - G5 | B5 - G5 - E5 - - . | A5 - G5 F5 - - A5 - | G5 - - - - . . . |"
        "E5 - G5 - C6 - - D6 | E6 - C6 - A5 - - . | F5 - A5 - D6 - C6 - | B5 - - - G5 - . ."
    )
    answer = (
        "A4 - C5 - F5 - - E5 | D5 - - B4 G4 - . . | G4 - B4 - E5 - - D5 | C5 - - B4 A4 - . . |"
        "A4 - C5 - F5 - A5 - | G5 - - F5 D5 - B4 - | C5 - - - - - . . | . . . . . . . ."
    )
    song.tune(voices.bell, 0.42, verse, pan=0.15)
    song.tune(voices.ocarina, 0.26, answer, bar=8, pan=-0.1)
    song.tune(voices.bell, 0.25, ". . . . . G5 E5 C5 | B4 - D5 - G5 - F5 -", bar=14, pan=0.3)
    song.accompany(voices.marimba, 0.2, "2 3 4 3 . 4 3 4", pan=-0.4)
    song.accompany(voices.pad, 0.05, "234 - - - - - - -", pan=0.3)
    song.accompany(voices.bass, 0.3, "0 - - . 1 - . 0")
    song.beat(voices.shaker, 0.08, ". . X x . . X x", pan=0.5)
    song.beat(drip, 0.12, ". . . . . . . . | . . . . . . X x", pan=-0.6)
    return song.loop(room=1.5)


def level():
    """A calypso to hunt to, long enough to last a level: verse, chorus and a quiet bridge."""
    verse_chords = "C F G C  Am F G G  C F G Am  F G C C"
    song = Song(tempo=120, swing=0.06, chords=f"{verse_chords}  F G Em Am  F G C C  Am Em F C  Dm Am F G")
    opening = "E5 - . G5 - . E5 C5 | F5 - . A5 - . F5 . | D5 - . G5 - F5 D5 B4 |"
    verse = (
        f"{opening} C5 - E5 - G4 - . . |"
        "A4 C5 . E5 - . A5 G5 | F5 - . C5 - . A4 C5 | D5 - . B4 - G4 B4 C5 | D5 - - - . . . . |"
        f"{opening} C5 - E5 - A5 - . . |"
        "A5 - . F5 - . C5 F5 | G5 - . D5 - . B4 D5 | C5 - . E5 - D5 C5 - | . . . . . C5 E5 G5"
    )
    chorus = (
        "A5 - - A5 - G5 A5 C6 | B5 - - G5 - . D5 . | G5 - - G5 - E5 G5 B5 | A5 - - E5 - . C5 . |"
        "F5 - A5 - C6 - A5 F5 | G5 - B5 - D6 - B5 G5 | C6 - - G5 - E5 G5 - | C5 - - - . . . ."
    )
    bridge = (
        "E5 - - - C5 - D5 E5 | B4 - - - - - . . | C5 - - - A4 - C5 F5 | E5 - - - - - . . |"
        "F5 - - - D5 - E5 F5 | E5 - - - C5 - . . | A4 - C5 - F5 - E5 - | D5 - - - - - . ."
    )
    song.tune(voices.steel_drum, 0.36, f"{verse} | {chorus}", pan=0.1)
    song.tune(voices.ocarina, 0.12, chorus, bar=16, pan=-0.3, octave=-1)
    song.tune(voices.ocarina, 0.24, bridge, bar=24, pan=-0.1)
    song.accompany(voices.marimba, 0.13, ". 234 . 234 . . 234 .", pan=-0.45)
    song.accompany(voices.pad, 0.03, "234 - - - - - - -", pan=0.4)
    song.accompany(voices.bass, 0.36, "0 - . 0 - . 1 -")
    song.beat(voices.kick, 0.4, "X . . . X . . .")
    song.beat(voices.clap, 0.14, ". . . x . . X .", pan=0.2)
    song.beat(voices.shaker, 0.09, "x X x X x X x X", pan=0.5)
    song.beat(drip, 0.14, ". . . . . . . . | . . . . . X . x", pan=-0.6)
    return song.loop(room=1)


def boss():
    """A stomp in the relative minor, with more mischief than menace."""
    song = Song(tempo=144, chords="Am Am F E  Am Am Dm E  F G Am Am  Dm F E E")
    opening = "A4 - . A4 C5 - A4 . | E5 - D#5 E5 - . C5 . |"
    taunt = (
        f"{opening} F5 - . E5 C5 - A4 . | B4 - G#4 - E4 - . . |"
        f"{opening} D5 - F5 - A5 - F5 D5 | E5 - - - . E4 G#4 B4"
    )
    chase = (
        "C5 - - A4 C5 - F5 - | D5 - - B4 D5 - G5 - | E5 - A5 - E5 - C5 D5 | E5 - - - - - . . |"
        "F5 - - E5 D5 - A4 - | C5 - - D5 F5 - A5 - | G#5 - - - E5 - B4 - | E5 . D5 . C5 . B4 ."
    )
    song.tune(voices.horn, 0.42, f"{taunt} | {chase}", pan=0.1)
    song.tune(voices.bell, 0.09, chase, bar=8, pan=0.4, octave=1)
    song.accompany(voices.marimba, 0.18, "2 4 3 4 2 4 3 4", pan=-0.45)
    song.accompany(voices.horn, 0.08, "234 . . 234 . . 234 .", pan=0.4)
    song.accompany(voices.bass, 0.34, "0 0 . 0 0 . 1 0")
    song.beat(voices.kick, 0.48, "X . . x X . . .")
    song.beat(voices.clap, 0.22, ". . X . . . X .", pan=0.15)
    song.beat(voices.tom, 0.25, ". . . . . . . . | . . . . . X x X", pan=-0.3)
    song.beat(voices.shaker, 0.09, "X x X x X x X x", pan=0.5)
    return song.loop(room=0.8)


SONGS = {"music_menu": menu, "music_level": level, "music_boss": boss}
