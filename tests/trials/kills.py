"""Campaigns are killed at random moments: each restart loads, and has all that the game had when it died."""

import re
import shutil
import signal
from collections import Counter

SHORT, LONG = 3, 200
KILLS_A_CAMPAIGN = 50
LINES_A_LEVEL = 300  # of the ledger, which has one for each coin
SETTINGS = ("sound", "music", "haptics", "sound_volume", "music_volume")


def after_lines(count):
    return lambda lines: len(lines) >= count


def after_gains(count):
    """Once the ledger has shown that many more wins and stars."""

    def gains(line):
        return sum(map(int, re.findall(r'"(?:wins|stars)": (\d+)', line)))

    return lambda lines: gains(lines[-1]) >= gains(lines[0]) + count


def plan_life(number, dice):
    """Its options, when it is killed, and how many seconds later. The careful bot is killed at any time, or just
    as it wins or buys a star; the monkey, as it meddles with the settings."""
    seed = ["--ledger", "--seed", dice.randrange(1 << 30)]
    careful = [*seed, "--until", "seconds:3600"]
    meddling = [*seed, "--style", "monkey", "--scene", "menu", "--until", "seconds:300"]
    options, moment = [(careful, after_gains(dice.randint(1, 2))),
                       (careful, after_lines(dice.randint(1, LINES_A_LEVEL))),
                       (meddling, after_lines(dice.randint(2, 6)))][number % 3]
    return options, moment, dice.uniform(0, dice.choice([0.001, 0.03]))


def losses(rig, killed, options, saves_before, found):
    """What the restart `found` wrong, given the life that was `killed`."""
    ledger = killed.records("ledger")
    first, last = ledger[0], ledger[-1]
    lost = [key for key in last if key != "wins_seen" and found[key] != last[key]]
    if lost:
        # The frame that was cut short may have saved more than it got to print. The same dice play it again.
        replay = rig.play(*options, "--saves", saves_before, kill_when=after_lines(len(killed.lines) + 1))
        upcoming = replay.records("ledger")[:len(ledger) + 1][-1]
        lost = [key for key in lost if found[key] != upcoming[key]]
        # Several coins may land in that one frame, each with a store of its own.
        if last["coins"] < found["coins"] < upcoming["coins"]:
            lost.remove("coins")
    if found["wins"] < first["wins"] + last["wins_seen"]:
        lost.append("a win that the player saw")
    if found["coins"] < last["coins"] and found["stars"] <= last["stars"]:
        lost.append("the star that was paid for")
    return f"lost {', '.join(lost)}: had {last}, found {found}" if lost else None


def campaign(rig, kills, dice):
    saves = rig.folder()
    tally = Counter()
    lives = 0
    while tally["kills"] < kills and not rig.faults:
        options, moment, delay = plan_life(lives, dice)
        lives += 1
        before = rig.folder(saves)
        life = rig.play(*options, "--saves", saves, kill_when=moment, kill_delay=delay)
        was_killed = life.status == -signal.SIGKILL
        if life.errors or (not was_killed and life.failure):
            rig.fault("it failed before it was killed", life)
            break
        restart = rig.play("--ledger", "--saves", saves, "--until", "seconds:4")
        if restart.failure or any(saves.rglob("*.damaged-*")):
            rig.fault(f"after a kill, {restart.failure or 'a save file was damaged'}", restart)
            break
        found = restart.records("ledger")[0]
        if loss := losses(rig, life, options, before, found):
            rig.fault(loss, life)
        shutil.rmtree(before)

        start = life.records("ledger")[0]
        tally["kills"] += was_killed
        tally.update({key: found[key] - start[key] for key in ("wins", "stars")})
        tally["settings"] += sum(found[key] != start[key] for key in SETTINGS)
    return tally


def run(rig, kills):
    shares = [min(KILLS_A_CAMPAIGN, kills - done) for done in range(0, kills, KILLS_A_CAMPAIGN)]
    tally = sum(rig.each(len(shares), lambda number, dice: campaign(rig, shares[number], dice)), Counter())
    if not rig.faults and not tally["wins"] + tally["stars"]:
        raise RuntimeError("the campaigns earned nothing that a kill could take")
    return (f"{tally['kills']} kills in {len(shares)} campaigns, which kept {tally['wins']} wins, "
            f"{tally['stars']} stars and {tally['settings']} changed settings")
