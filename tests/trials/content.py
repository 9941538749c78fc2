"""Content files are spoilt: never a crash or a hang, and a refusal names the damage: the file and line that were
spoilt, or the file and line that refer to the spoilt one."""

import re
import shutil
import threading
from collections import Counter, defaultdict

from trials.mutations import LINE_BREAK, mutate
from trials.rig import CONTENT

SHORT, LONG = 5, 1000
PLAY_TIME = 15  # seconds
LOCATED = re.compile(r"([\w/]+)\.yaml:(\d+): (?:([\w/]+): )?")
NAME = re.compile(r"\w+(?:/\w+)+")


def texts():
    return {str(file.relative_to(CONTENT).with_suffix("")): file.read_text() for file in CONTENT.rglob("*.yaml")}


def users_by_asset(texts):
    """For each asset, those that name it."""
    users = {name: [] for name in sorted(texts)}
    for user in users:
        for name in set(NAME.findall(texts[user])) & users.keys():
            users[name].append(user)
    return users


def indent(line):
    return len(line) - len(line.lstrip())


def with_enclosing(lines, numbers):
    """The lines, and those of the blocks that hold them, the file's own included: that is where an object's own
    checks complain."""
    found = {next((n for n, line in enumerate(lines, 1) if line.strip() and not line.startswith("#")), 1)}
    for number in numbers:
        found.add(number)
        depth = indent(lines[number - 1]) if 0 < number <= len(lines) else 0
        for above in range(min(number, len(lines)) - 1, 0, -1):
            line = lines[above - 1]
            if line.strip() and not line.lstrip().startswith("#") and indent(line) < depth:
                found.add(above)
                depth = indent(line)
    return found


def places_of(change, name, users, texts):
    """Where a complaint may say the damage is: the spoilt lines, the lines on either side and those that carry
    on the spoilt one, or in any asset that comes to the spoilt one through others, the lines that name the next
    on the way."""
    spoilt = re.split(LINE_BREAK.decode(), change.file.read_text(errors="replace"))
    last = change.last
    while last < len(spoilt) and indent(spoilt[last]) > indent(spoilt[change.first - 1]):
        last += 1
    # A repeated key may be blamed on either of its lines.
    twins = [number for number, line in enumerate(spoilt, 1) if line.strip() and line == spoilt[change.first - 1]]
    places = {(name, number) for number in with_enclosing(spoilt, [*range(change.first - 1, last + 3), *twins])}
    reached, around = {name}, [name]
    while around:
        asset = around.pop()
        for user in users[asset]:
            lines = texts[user].split("\n")
            naming = [number for number, line in enumerate(lines, 1) if asset in NAME.findall(line)]
            places |= {(user, number) for number in with_enclosing(lines, naming)}
            if user not in reached:
                reached.add(user)
                around.append(user)
    return places, reached


def bases_of(name, texts):
    """The assets that this one names, and those that they name: where an override that was lost is missed."""
    found, around = set(), [name]
    while around:
        for named in set(NAME.findall(texts.get(around.pop(), ""))) & texts.keys():
            if named not in found:
                found.add(named)
                around.append(named)
    return found


def witnesses(name, users, dice):
    """The asset, a random chain of its users, and the scene in which the chain ends."""
    chain = [name]
    while further := [user for user in users[chain[-1]] if user not in chain]:
        chain.append(dice.choice(further))
    return chain if any(name.startswith("scenes/") for name in chain) else [*chain, "scenes/lagoon"]


def judge(rig, content, assets, change, name, places, makers):
    """The outcome, the fault if there is one, and the run that showed it."""
    run = rig.play("--check", "--content", content, *(word for name in assets for word in ("--asset", name)),
                   patience=10)
    if run.status == 0:
        scene = next(name for name in assets if name.startswith("scenes/")).removeprefix("scenes/")
        run = rig.play("--content", content, "--scene", scene, "--until", f"seconds:{PLAY_TIME}", patience=10)
    if run.breakdown:
        return "broke", run.breakdown, run
    if run.status == 0 or run.lines[-1].startswith("{") and not run.errors:
        return "played", None, run
    # Two fishes of one level are no reason to refuse a collection: the game names it, and uses the first.
    if run.errors and all("Duplicate fish level" in line for line in run.errors):
        return "played", None, run
    located = [match for line in run.lines if "logged errors as it started" not in line
               for match in LOCATED.finditer(line)]
    if not located:
        return "unlocated", "no error names a file and a line", run
    # The parser reads on from the damage, as far as an unclosed bracket takes it, and names no object. A base
    # may complain of what the spoilt file no longer gives it, on an object made from the spoilt file or from
    # one that comes to it.
    if not any((match[1], int(match[2])) in places or
               match[1] == name and not match[3] and int(match[2]) >= change.first - 1 or
               match[1] in makers.get((match[3] or "").split("/")[0], ()) for match in located):
        return "misplaced", "no error names the damage, nor where it is felt", run
    return "refused", None, run


def run(rig, count):
    shipped = texts()
    users = users_by_asset(shipped)
    copies = defaultdict(lambda: rig.folder(CONTENT))

    def case(_, dice):
        content, name = copies[threading.get_ident()], dice.choice(list(users))
        change = mutate(content / f"{name}.yaml", dice)
        places, reached = places_of(change, name, users, shipped)
        # For the root object of each asset that reaches the spoilt one, the other files that it is made from.
        makers = defaultdict(set)
        for asset in reached:
            makers[asset.rsplit("/", 1)[-1]] |= bases_of(asset, shipped) - {asset}
        outcome, fault, judged = judge(rig, content, witnesses(name, users, dice), change, name, places, makers)
        if fault:
            rig.fault(f"{fault}: {change}", judged)
            del copies[threading.get_ident()]
        else:
            shutil.copy(CONTENT / f"{name}.yaml", content / f"{name}.yaml")
        return outcome

    outcomes = Counter(rig.each(count, case))
    return f"{count} mutations, {outcomes['refused']} refused with file and line, {outcomes['played']} played"
