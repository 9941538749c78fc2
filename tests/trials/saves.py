"""Save files are spoilt: the game starts and plays, and a file that cannot be read gives way to its backup."""

import json
import shutil

from trials.mutations import mutate

SHORT, LONG = 4, 1000
PLAY_TIME = 12  # seconds: through the menu and into a level


def is_readable(file):
    try:
        return isinstance(json.loads(file.read_text()), dict)
    except (ValueError, RecursionError):
        return False


def run(rig, count):
    sound = rig.earned_saves()
    names = sorted(file.relative_to(sound) for file in sound.rglob("*.save"))

    def with_backup(number, _):
        saves = rig.folder(sound)
        (saves / f"{names[number]}.backup").replace(saves / names[number])
        return rig.play("--ledger", "--saves", saves, "--until", "seconds:1").records("ledger")[0]

    fallbacks = dict(zip(names, rig.each(len(names), with_backup)))

    def case(_, dice):
        saves, name = rig.folder(sound), dice.choice(names)
        change = mutate(saves / name, dice)
        must_fall_back = not is_readable(saves / name)
        if dice.random() < 0.1:
            change += " and " + mutate(saves / f"{name}.backup", dice)
            must_fall_back = False

        played = rig.play("--ledger", "--saves", saves, "--until", f"seconds:{PLAY_TIME}", patience=10)
        failure = played.failure
        if not failure and must_fall_back:
            if played.records("ledger")[0] != fallbacks[name]:
                failure = "the backup was not used"
            elif not (saves / f"{name}.damaged-1").exists():
                failure = "the damaged file was not set aside"
        if failure:
            rig.fault(f"{failure}: {change}", played)
        else:
            shutil.rmtree(saves)
        return must_fall_back

    return f"{count} mutations, of which {sum(rig.each(count, case))} were unreadable and had to use the backup"
