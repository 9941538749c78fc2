"""The voices that effects and music share. A pitched one takes hertz and seconds."""

import random

from .synth import BUZZ, HOLLOW, WARM, mix, muffle, noise, pitch, shape, strike, swell, tone


def struck(hertz, seconds, partials):
    """Rings in partials of (pitch ratio, gain, share of the length); shrill ones are left out."""
    return mix(
        *(
            (0, gain, strike(tone(hertz * ratio, seconds * share)))
            for ratio, gain, share in partials
            if hertz * ratio < 8000
        )
    )


def marimba(hertz, seconds):
    return struck(hertz, seconds + 0.25, ((1, 1, 1), (4, 0.25, 0.25), (9.9, 0.05, 0.08)))


def steel_drum(hertz, seconds):
    partials = ((1, 1, 1), (2, 0.45, 0.8), (2.008, 0.15, 0.8), (3, 0.16, 0.45), (4, 0.07, 0.25))
    return struck(hertz, seconds + 0.4, partials)


def bell(hertz, seconds):
    return struck(hertz, seconds + 0.4, ((1, 1, 1), (2, 0.22, 0.6), (3, 0.08, 0.35), (5.4, 0.04, 0.15)))


def ocarina(hertz, seconds):
    return shape(tone(hertz, seconds + 0.04, (1, 0.12, 0.08), vibrato=0.004, vibrato_rate=5), 0.03, 0.09, 1.6)


def horn(hertz, seconds):
    voices = mix((0, 0.7, tone(hertz, seconds, BUZZ, 0.003)), (0, 0.25, tone(hertz * 1.005, seconds, HOLLOW)))
    return shape(muffle(voices, 1500), 0.015, 0.06, 1.2)


def pad(hertz, seconds):
    voices = ((0, 0.5, tone(hertz * detune, seconds + 0.4, WARM)) for detune in (0.998, 1.002))
    return shape(mix(*voices), 0.35, 0.5)


def bass(hertz, seconds):
    # The overtones carry the line on speakers too small for its fundamental.
    return shape(tone(hertz, seconds, (1, 0.6, 0.3, 0.12, 0.05)), 0.006, 0.04, 0.45)


def kick():
    return strike(tone((190, 80, 58, 50), 0.22))


def tom():
    return strike(tone((220, 140, 115), 0.25, WARM))


def clap():
    return mix((0, 0.8, strike(noise(1500, 0.14))), (0, 0.5, strike(tone((320, 210), 0.08))))


def shaker():
    return strike(noise(5500, 0.07), attack=0.008)


def bubble(hertz, seconds=0.07):
    """One bubble: its pitch rises as it lets go."""
    return strike(tone((hertz, hertz * 1.9), seconds), attack=0.004)


def bubbles(count, seconds, first, last):
    """A stream of bubbles whose pitch drifts from `first` to `last`."""
    dice = random.Random(repr((count, seconds, first, last)))
    layers = []
    for i in range(count):
        hertz = first * (last / first) ** (i / count) * dice.uniform(0.8, 1.25)
        layers.append(((i + dice.uniform(0, 0.6)) * seconds / count, dice.uniform(0.5, 1), bubble(hertz)))
    return mix(*layers)


def thump(hertz, seconds):
    return strike(tone((hertz, hertz * 0.5, hertz * 0.38), seconds, WARM))


def whoosh(points, seconds, peak=0.35):
    return swell(noise(points, seconds, width=0.4), peak)


def run(instrument, notes, gap, seconds=0.15):
    """Plays notes such as "C5 E5 G5" one after another, `gap` apart; with no gap, as a chord."""
    return mix(*((i * gap, 1, instrument(pitch(note), seconds)) for i, note in enumerate(notes.split())))
