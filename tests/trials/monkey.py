"""The monkey plays for so many minutes: no crash, no logged error, no pause that nothing on screen releases."""

from trials.rig import CONTENT

SHORT, LONG = 2, 600
# Alone it never gets far, so it starts in each scene, and in every other round takes over from the careful bot.
LONGEST_HEAD_START = 240  # seconds


def run(rig, minutes):
    scenes = ["", *sorted(file.stem for file in (CONTENT / "scenes").glob("*.yaml") if file.stem != "startup")]
    runs = max(len(scenes), minutes // 2)
    seconds = -(-60 * minutes // runs)
    veteran = None if rig.short else rig.earned_saves()

    def case(number, dice):
        scene = scenes[number % len(scenes)]
        takes_over = number // len(scenes) % 2 and scene != "showcase"
        head_start = dice.randrange(LONGEST_HEAD_START) if takes_over else 0
        saves = rig.folder(dice.choice([None, veteran]))
        played = rig.play("--scene", scene, "--saves", saves, "--seed", dice.randrange(1 << 30),
                          "--fps", dice.choice([30, 30, 60]), "--monkey-after", head_start,
                          "--until", f"seconds:{head_start + seconds}")
        if played.failure:
            rig.fault(played.failure, played)
            return 0
        return played.report["seconds"] - head_start

    hours = sum(rig.each(runs, case)) / 3600
    return f"{hours:.2f} hours of game time in {runs} runs from {len(scenes)} starting points"
