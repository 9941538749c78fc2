"""Campaigns are killed at random moments: each restart loads, and has all that the game had when it died."""

import shutil
import signal
from collections import Counter

SHORT, LONG = 4, 200
KILLS_A_CAMPAIGN = 50
LONGEST_DELAY = 0.03  # seconds from a change in the ledger to the kill


def life_options(number, dice):
    """The options of one life, and the line of its ledger after which it is killed."""
    seed = ["--ledger", "--seed", dice.randrange(1 << 30)]
    # The careful bot wins and buys stars, and the monkey meddles with the settings.
    if number % 3 == 2:
        return [*seed, "--style", "monkey", "--scene", "menu", "--until", "seconds:300"], dice.randint(2, 6)
    return [*seed, "--until", "seconds:3600"], dice.randint(1, 60)


def losses(rig, killed, options, saves_before, found):
    """What the restart `found` wrong, given the life that was `killed`."""
    first, *_, last = killed.records("ledger")[:1] + killed.records("ledger")
    owned = [key for key in last if key != "wins_seen"]
    lost = [key for key in owned if found[key] != last[key]]
    if lost:
        # The frame that was cut short may have saved more than it got to print. The same dice play it again.
        replay = rig.play(*options, "--saves", saves_before, kill_after=len(killed.lines) + 1)
        upcoming = replay.records("ledger")[:len(killed.records("ledger")) + 1][-1]
        lost = [key for key in lost if found[key] != upcoming[key]]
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
        options, line = life_options(lives, dice)
        lives += 1
        before = rig.folder(saves)
        life = rig.play(*options, "--saves", saves, kill_after=line, kill_delay=dice.uniform(0, LONGEST_DELAY))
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
        tally["settings"] += sum(found[key] != start[key] for key in found if key.startswith(("sound", "music", "hap")))
    return tally


def run(rig, kills):
    shares = [min(KILLS_A_CAMPAIGN, kills - done) for done in range(0, kills, KILLS_A_CAMPAIGN)]
    tally = sum(rig.each(len(shares), lambda number, dice: campaign(rig, shares[number], dice)), Counter())
    return (f"{tally['kills']} kills in {len(shares)} campaigns, which kept {tally['wins']} wins, "
            f"{tally['stars']} stars and {tally['settings']} changed settings")
