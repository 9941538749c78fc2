"""Save files are spoilt: the game starts and plays, and a file that cannot be read gives way to its backup, whose
values the game then holds, every one of them."""

import json
import shutil

from trials.mutations import mutate

SHORT, LONG = 0, 1000  # beyond one unreadable file of each name, which every form has
PLAY_TIME = 12  # seconds: through the menu and into a level
TRIES_TO_SPOIL = 50


def refuse(constant):
    raise ValueError(f"{constant} is no JSON")


def is_readable(file):
    try:
        return isinstance(json.loads(file.read_text(), parse_constant=refuse), dict)
    except (ValueError, RecursionError):
        return False


def spoil(file, dice):
    """Mutates the file until it cannot be read."""
    before = file.read_bytes()
    for _ in range(TRIES_TO_SPOIL):
        change = mutate(file, dice)
        if not is_readable(file):
            return change
        file.write_bytes(before)
    raise RuntimeError(f"no mutation made {file} unreadable")


def run(rig, count):
    sound = rig.earned_saves()
    names = sorted(file.relative_to(sound) for file in sound.rglob("*.save"))

    def saves_in_play(saves):
        run = rig.play("--ledger", "--saves", saves, "--until", "seconds:1")
        return run.records("saves")[0] if run.records("saves") else None

    def with_backup(number, _):
        saves = rig.folder(sound)
        (saves / f"{names[number]}.backup").replace(saves / names[number])
        return saves_in_play(saves)

    fallbacks = dict(zip(names, rig.each(len(names), with_backup)))

    def case(number, dice):
        saves = rig.folder(sound)
        name = names[number] if number < len(names) else dice.choice(names)
        change = spoil(saves / name, dice) if number < len(names) else mutate(saves / name, dice)
        must_fall_back = not is_readable(saves / name)
        if number >= len(names) and dice.random() < 0.1:
            change = f"{change} and {mutate(saves / f'{name}.backup', dice)}"
            must_fall_back = False

        played = rig.play("--ledger", "--saves", saves, "--until", f"seconds:{PLAY_TIME}", patience=10)
        failure = played.failure
        if not failure and must_fall_back:
            held = played.records("saves")[0]
            if held != fallbacks[name]:
                backup = fallbacks[name]
                differ = sorted(f"{file}:{key}" for file in {**held, **backup}
                                for key in {**held.get(file, {}), **backup.get(file, {})}
                                if held.get(file, {}).get(key) != backup.get(file, {}).get(key))
                failure = f"the backup's values are not those in play: {', '.join(differ)[:200]}"
            elif not (saves / f"{name}.damaged-1").exists():
                failure = "the damaged file was read as if whole"
        if failure:
            rig.fault(f"{failure}: {change}", played)
        else:
            shutil.rmtree(saves)
        return must_fall_back

    spoilt = sum(rig.each(len(names) + count, case))
    return (f"{len(names) + count} mutations of {len(names)} files, of which {spoilt} were unreadable "
            f"and had to use the backup")
