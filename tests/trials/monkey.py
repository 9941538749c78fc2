"""The monkey plays for so many minutes: no crash, no logged error, no pause that nothing on screen releases or
that lasts so long that its screen cannot be left, and in most runs it gets as far as play."""

from trials.rig import CONTENT

SHORT, LONG = 12, 600
# Alone it never gets far, so it starts in each scene, and takes over from the careful bot: in the short form
# always, so that play is reached, and in the long one every other round.
SHORTEST_HEAD_START, LONGEST_HEAD_START = 20, 240  # seconds
SHORT_HEAD_STARTS = 50  # seconds at most
LEAST_SHARE_IN_PLAY = 0.5  # of the runs; fewer means that the fish cannot be steered to its prey


def reached_play(report):
    return any(entry["first_kill"] is not None for entry in report["tries"])


def run(rig, minutes):
    scenes = ["", *sorted(file.stem for file in (CONTENT / "scenes").glob("*.yaml") if file.stem != "startup")]
    runs = max(len(scenes), minutes // 2)
    seconds = -(-60 * minutes // runs)
    veteran = None if rig.short else rig.earned_saves()

    def case(number, dice):
        scene = scenes[number % len(scenes)]
        takes_over = (rig.short or number // len(scenes) % 2) and scene != "showcase"
        longest = SHORT_HEAD_STARTS if rig.short else LONGEST_HEAD_START
        head_start = dice.randrange(SHORTEST_HEAD_START, longest) if takes_over else 0
        saves = rig.folder(dice.choice([None, veteran]))
        played = rig.play("--scene", scene, "--saves", saves, "--seed", dice.randrange(1 << 30),
                          "--fps", dice.choice([30, 30, 60]), "--monkey-after", head_start,
                          "--until", f"seconds:{head_start + seconds}")
        if played.failure:
            rig.fault(played.failure, played)
            return 0, False
        return played.report["seconds"] - head_start, reached_play(played.report)

    results = rig.each(runs, case)
    in_play = sum(reached for _, reached in results)
    if in_play < LEAST_SHARE_IN_PLAY * runs and not rig.faults:
        rig.fault(f"only {in_play} of {runs} runs made a kill: can the fish be steered?")
    hours = sum(seconds for seconds, _ in results) / 3600
    return f"{hours:.2f} hours of game time in {runs} runs from {len(scenes)} starting points, {in_play} with kills"
