"""Oscillators, filters and mixing. A sound is a list of samples between -1 and 1.

Times are in seconds, pitches in hertz and levels in decibels below full scale.
"""

import math
import random
from itertools import accumulate
from operator import add

RATE = 44100
CEILING = -3  # leaves the encoder room to overshoot

SINE = (1,)
WARM = (1, 0.4, 0.16, 0.06)
HOLLOW = (1, 0, 0.3, 0, 0.1)
BUZZ = tuple(1 / harmonic for harmonic in range(1, 11))

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def pitch(note):
    """The pitch of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def glide(points, count):
    """`count` pitches that slide evenly, to the ear, through `points`; one pitch is held."""
    if not isinstance(points, tuple):
        return [points] * count
    pitches = []
    for i in range(count):
        leg, share = divmod(i * (len(points) - 1), count)
        pitches.append(points[leg] * (points[leg + 1] / points[leg]) ** (share / count))
    return pitches


def tone(points, seconds, harmonics=SINE, vibrato=0, vibrato_rate=6):
    """A steady tone; `vibrato` is the share by which its pitch wavers."""
    step = math.tau / RATE
    phases = list(
        accumulate(
            step * hertz * (1 + vibrato * math.sin(step * vibrato_rate * i))
            for i, hertz in enumerate(glide(points, frames(seconds)))
        )
    )
    sound = [0.0] * len(phases)
    for harmonic, weight in enumerate(harmonics, 1):
        if weight:
            sound = [sample + weight * math.sin(harmonic * phase) for sample, phase in zip(sound, phases)]
    return sound


def noise(points, seconds, width=0.7):
    """A band of noise around a gliding pitch, about as loud as a tone; a small `width` whistles."""
    dice = random.Random(repr((points, seconds)))
    low = band = 0.0
    sound = []
    for hertz in glide(points, frames(seconds)):
        step = 2 * math.sin(math.pi * hertz / RATE)
        low += step * band
        band += step * (dice.uniform(-1, 1) - low - width * band)
        sound.append(band)
    sound = muffle(sound, 4500)
    return scale(sound, 0.4 / rms(sound))


def shape(sound, attack=0.003, release=0.01, decay=math.inf):
    """Fades a sound in and out, so that it never clicks; it falls to 1/e every `decay` seconds."""
    rise, fall, last = frames(attack), frames(release), len(sound) - 1
    return [
        sample * min(1, i / rise) * min(1, (last - i) / fall) * math.exp(-i / (decay * RATE))
        for i, sample in enumerate(sound)
    ]


def strike(sound, attack=0.002):
    """Starts at once and dies away over the sound's length."""
    return shape(sound, attack, decay=len(sound) / RATE / 4.5)


def swell(sound, peak=0.5):
    """Rises until the share `peak` of the sound's length and falls for the rest."""
    seconds = len(sound) / RATE
    return shape(sound, seconds * peak, seconds * (1 - peak))


def flutter(sound, rate, depth=0.6):
    step = math.pi * rate / RATE
    return [sample * (1 - depth * math.sin(step * i) ** 2) for i, sample in enumerate(sound)]


def muffle(sound, cutoff):
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(accumulate(sound, lambda held, sample: held + share * (sample - held), initial=0.0))[1:]


def scale(sound, gain):
    return [sample * gain for sample in sound]


def lay(track, sound, start, gain=1):
    """Adds `sound` into `track` from `start` on, lengthening the track as needed."""
    first = frames(start)
    end = first + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[first:end] = map(add, track[first:end], scale(sound, gain))


def mix(*layers):
    """Joins layers, each (start, gain, sound), into one sound."""
    track = []
    for start, gain, sound in layers:
        lay(track, sound, start, gain)
    return track


def reverberate(sound, seconds, wet, size=1):
    """Adds a soft room that rings for `seconds`; two sizes make a left and a right ear."""
    source = muffle(sound + [0.0] * frames(seconds), 2500)
    room = []
    for delay in (0.0253, 0.0307, 0.0359, 0.0413, 0.0479, 0.0571):
        gap, feedback = frames(delay * size), amplitude(-60 * delay * size / seconds)
        echo = [0.0] * gap + source[:-gap]
        for i in range(gap, len(echo)):
            echo[i] += feedback * echo[i - gap]
        lay(room, echo, 0, 1 / 6)
    for delay in (0.0051, 0.0017):
        room = diffuse(room, frames(delay * size))
    return mix((0, 1, sound), (0, wet, room))


def diffuse(sound, gap):
    """Smears single echoes into a wash without changing their colour."""
    smeared = scale(sound, -0.7)
    for i in range(gap, len(sound)):
        smeared[i] += sound[i - gap] + 0.7 * smeared[i - gap]
    return smeared


def rms(sound):
    return math.sqrt(math.fsum(sample * sample for sample in sound) / len(sound))


def match_level(channels, decibels, window):
    """Brings the loudest `window` seconds to a level, or as near as the ceiling allows."""
    count = frames(window)
    loudest = peak = 0
    for channel in channels:
        energy = list(accumulate(sample * sample for sample in [0.0] * count + channel))
        loudest = max(loudest, max(late - early for early, late in zip(energy, energy[count:])))
        peak = max(peak, max(map(abs, channel)))
    gain = min(amplitude(decibels) / math.sqrt(loudest / count), amplitude(CEILING) / peak)
    return [scale(channel, gain) for channel in channels]
