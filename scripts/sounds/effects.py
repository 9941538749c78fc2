"""One recipe for each sound effect. Pitched ones keep to C major, to agree with the music."""

from .instruments import bell, bubble, bubbles, horn, marimba, run, steel_drum, thump, whoosh
from .synth import (
    BUZZ,
    HOLLOW,
    WARM,
    amplitude,
    flutter,
    match_level,
    mix,
    muffle,
    noise,
    reverberate,
    shape,
    strike,
    swell,
    tone,
)

# The level of an effect's loudest tenth of a second. What is heard most often is softest, and the
# levels are balanced here so that the game can play everything at full volume.
FAINT, SOFT, CLEAR, BOLD = -27, -22, -19, -16

EFFECTS = {}


def effect(level, room=0.25):
    """Lists a recipe, which returns layers of (start, gain, sound), under its function's name."""

    def enlist(recipe):
        def render():
            sound = mix(*recipe())
            if room:
                sound = reverberate(sound, room, wet=0.3)
            [sound] = match_level([sound], level, window=0.1)
            while abs(sound[-1]) < amplitude(-60):
                sound.pop()
            return [shape(sound, attack=0.0005)]

        EFFECTS[recipe.__name__] = render
        return recipe

    return enlist


def chomp(hertz):
    """Two rows of teeth close a moment apart, and a bubble slips out."""
    return [
        (0, 0.55, strike(noise((hertz * 5, hertz * 3), 0.04))),
        (0.03, 0.7, strike(noise((hertz * 4, hertz * 1.5), 0.08))),
        (0.03, 1, thump(hertz, 0.13)),
        (0.08, 0.3, bubble(hertz * 1.4)),
    ]


# The player


@effect(CLEAR)
def bite_1():
    return chomp(430)


@effect(CLEAR)
def bite_2():
    return chomp(490)


@effect(CLEAR)
def bite_3():
    return chomp(560)


@effect(CLEAR)
def swallow():
    gulp = shape(tone((420, 190, 170, 520), 0.17, WARM), 0.01, 0.04)
    return [(0, 0.8, gulp), (0.15, 0.7, bubble(520, 0.1)), (0.22, 0.3, bubbles(3, 0.15, 700, 1100))]


@effect(BOLD)
def crit():
    return [*chomp(360), (0.03, 0.7, thump(220, 0.25)), (0.04, 0.35, run(bell, "G5 D6 G6", 0.025, 0.05))]


@effect(BOLD)
def hurt():
    yelp = shape(tone((560, 470, 240), 0.24, HOLLOW, vibrato=0.05, vibrato_rate=26), 0.008, 0.1, 0.2)
    return [(0, 0.9, thump(240, 0.18)), (0, 0.4, strike(noise((1200, 400), 0.1))), (0.02, 0.7, yelp)]


@effect(CLEAR)
def heartbeat():
    # It is played in a loop: the last thump is too faint to hear, and only keeps the rest between two beats.
    return [(0, 1, thump(150, 0.16)), (0.2, 0.7, thump(125, 0.18)), (0.7, 0.02, thump(60, 0.1))]


@effect(CLEAR, room=0.5)
def shield():
    ring = flutter(run(bell, "E5 B5 E6", 0.008, 0.1), 22, 0.4)
    return [(0, 1, bubble(280, 0.12)), (0, 0.45, ring)]


@effect(CLEAR, room=0.8)
def heal():
    return [(0, 0.6, run(bell, "E5 G5 A5 C6", 0.08)), (0, 0.35, bubbles(7, 0.4, 400, 1100))]


@effect(BOLD, room=1)
def revive():
    return [
        (0, 0.35, swell(tone((196, 784), 0.6, WARM, vibrato=0.02, vibrato_rate=9), 0.8)),
        (0, 0.4, bubbles(12, 0.6, 300, 1300)),
        (0.5, 0.5, run(bell, "C5 G5 C6 E6 G6", 0.06, 0.8)),
    ]


@effect(BOLD, room=0.8)
def level_up():
    return [
        (0, 0.7, run(steel_drum, "G4 C5 E5 G5", 0.075, 0.05)),
        (0.32, 0.5, run(steel_drum, "E5 G5 C6", 0.01, 0.6)),
        (0.4, 0.15, run(bell, "E6 G6 C7", 0.07)),
    ]


@effect(CLEAR, room=0.6)
def upgrade_applied():
    return [(0, 0.8, bubble(260, 0.16)), (0.06, 0.55, run(bell, "G5 C6 E6", 0.05))]


@effect(SOFT)
def summon_dash():
    return [(0, 0.6, whoosh((900, 2400), 0.16)), (0, 0.6, swell(tone((520, 1100), 0.14, WARM), 0.3))]


@effect(CLEAR, room=0.4)
def kill_zone():
    blast = whoosh((1800, 400), 0.3, 0.1)
    return [(0, 1, thump(260, 0.3)), (0, 0.6, blast), (0.05, 0.3, bubbles(5, 0.2, 500, 900))]


# The level


@effect(SOFT)
def coin():
    return [(0, 0.7, strike(tone(1319, 0.12, WARM))), (0.06, 1, strike(tone(1760, 0.3, (1, 0.15))))]


@effect(BOLD, room=0.7)
def bomb():
    return [
        (0, 1, thump(190, 0.6)),
        (0, 1, strike(noise((1100, 260, 120), 0.7, width=1))),
        (0.15, 0.2, bubbles(12, 0.6, 260, 800)),
    ]


@effect(CLEAR)
def jump():
    spring = shape(tone((200, 480, 760), 0.34, WARM, vibrato=0.07, vibrato_rate=20), 0.008, 0.15, 0.35)
    return [(0, 0.8, spring), (0, 0.35, whoosh((500, 2000), 0.4)), (0.1, 0.25, bubbles(5, 0.3, 600, 1200))]


@effect(CLEAR, room=0.8)
def gate():
    return [
        (0, 0.8, thump(300, 0.12)),
        (0.05, 0.8, flutter(whoosh((180, 420), 0.65), 17, 0.8)),
        (0.65, 0.7, thump(220, 0.2)),
        (0.68, 0.5, run(bell, "G5 C6", 0.11, 0.4)),
    ]


@effect(BOLD, room=0.9)
def boss_roar():
    throat = muffle(tone((70, 118, 104, 92, 56), 1.3, BUZZ, vibrato=0.04, vibrato_rate=9), 900)
    return [
        (0, 1, flutter(swell(throat, 0.25), 29)),
        (0, 0.8, flutter(whoosh((280, 720, 520, 240), 1.3, 0.25), 29)),
        (0.5, 0.15, bubbles(12, 0.9, 200, 500)),
    ]


@effect(BOLD, room=1)
def victory():
    return [
        (0, 0.8, run(steel_drum, "G4 C5 E5", 0.12, 0.05)),
        (0.36, 0.45, run(steel_drum, "C5 E5 G5", 0, 0.2)),
        (0.72, 0.45, run(steel_drum, "C5 F5 A5", 0, 0.1)),
        (0.96, 0.45, run(steel_drum, "D5 G5 B5", 0, 0.1)),
        (1.2, 0.5, run(steel_drum, "E5 G5 C6", 0.01, 1.2)),
        (1.2, 0.3, run(horn, "C3 G3 E4", 0, 0.9)),
        (1.35, 0.15, run(bell, "G6 E6 G6 C7", 0.09)),
    ]


@effect(CLEAR, room=0.9)
def defeat():
    return [
        (0, 0.8, run(marimba, "E5 D5 C5 B4", 0.24, 0.3)),
        (0.96, 0.45, run(marimba, "A3 C4 E4 A4", 0.02, 1.2)),
        (1, 0.25, bubbles(7, 0.8, 700, 220)),
    ]


# Enemies


@effect(SOFT)
def wind_up():
    return [(0, 1, flutter(swell(tone((240, 620), 0.5, HOLLOW), 0.85), 16))]


@effect(SOFT)
def angry():
    return [(0, 1, flutter(swell(muffle(tone((150, 210, 170), 0.28, BUZZ), 1100), 0.3), 34))]


@effect(CLEAR)
def attack_melee():
    return [(0, 0.4, whoosh((500, 1300), 0.08, 0.7)), (0.05, 1, mix(*chomp(290)))]


@effect(SOFT)
def attack_scare():
    return [(0, 0.7, swell(tone((650, 1500), 0.13), 0.2)), (0.03, 0.6, bubbles(5, 0.2, 800, 1400))]


@effect(CLEAR)
def attack_spikes():
    puff = swell(tone((170, 430), 0.13, WARM), 0.7)
    points = [(0.1 + 0.025 * i, 0.4, strike(tone(1300 + 260 * i, 0.09, (1, 0.2)))) for i in range(4)]
    return [(0, 0.8, puff), (0.09, 0.4, strike(noise((2000, 3600), 0.14))), *points]


@effect(CLEAR)
def attack_spit():
    squirt = strike(tone((330, 980, 620, 420), 0.2, WARM), 0.01)
    return [(0, 0.6, strike(noise(1700, 0.04))), (0.015, 1, squirt)]


@effect(CLEAR, room=0.4)
def attack_shock():
    arc = flutter(tone((330, 190), 0.42, BUZZ, vibrato=0.25, vibrato_rate=47), 58)
    return [(0, 1, strike(muffle(arc, 3000))), (0, 0.7, strike(flutter(noise(2800, 0.35), 41, 1)))]


@effect(CLEAR)
def attack_charge():
    return [(0, 1, whoosh((400, 1700, 900, 500), 0.5, 0.2)), (0, 0.5, thump(240, 0.25))]


@effect(SOFT, room=0.7)
def attack_stealth():
    return [(0, 0.7, flutter(swell(tone((990, 330), 0.55), 0.2), 13)), (0, 0.4, whoosh((2400, 600), 0.55))]


@effect(SOFT, room=0.5)
def attack_pool():
    return [(0, 1, bubble(170, 0.2)), (0.08, 0.7, bubbles(7, 0.4, 220, 380))]


@effect(CLEAR, room=0.6)
def attack_follow():
    whirl = swell(tone((180, 300, 220), 0.6, WARM, vibrato=0.12, vibrato_rate=9), 0.3)
    return [(0, 0.6, whirl), (0, 0.8, flutter(whoosh((400, 1100, 500), 0.6), 9))]


# The interface


@effect(SOFT, room=0)
def button():
    return [(0, 1, bubble(480, 0.09)), (0, 0.2, strike(noise(2000, 0.02)))]


@effect(SOFT)
def popup():
    rush = whoosh((500, 1600), 0.16, 0.7)
    return [(0, 0.3, rush), (0.03, 0.8, bubble(330, 0.11)), (0.11, 1, bubble(494, 0.13))]


@effect(SOFT)
def card_flip():
    return [(0, 0.7, whoosh((900, 3000), 0.13, 0.7)), (0.11, 1, strike(tone((900, 620), 0.06, WARM)))]


@effect(FAINT, room=0)
def reel_tick():
    return [(0, 1, strike(tone((1250, 1000), 0.035))), (0, 0.25, strike(noise(2600, 0.02)))]


@effect(CLEAR)
def reel_stop():
    return [(0, 0.8, thump(330, 0.1)), (0.01, 0.6, run(marimba, "G5 C6", 0.04, 0.05))]


@effect(CLEAR, room=0.6)
def rarity_step():
    return [(0, 0.3, swell(tone((523, 1047), 0.12), 0.8)), (0.07, 0.6, run(bell, "C6 E6 G6", 0.035))]
