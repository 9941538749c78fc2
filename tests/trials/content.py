"""Content files are spoilt: never a crash or a hang, and each complaint names a file and a line."""

import re
import shutil
import threading
from collections import Counter, defaultdict

from trials.mutations import mutate
from trials.rig import CONTENT

SHORT, LONG = 5, 1000
PLAY_TIME = 15  # seconds
LOCATED = re.compile(r"[\w/]+\.yaml:\d+: ")


def users_by_asset():
    """For each asset, those that name it."""
    texts = {str(file.relative_to(CONTENT).with_suffix("")): file.read_text() for file in CONTENT.rglob("*.yaml")}
    users = {name: [] for name in sorted(texts)}
    for user in users:
        for name in set(re.findall(r"\w+(?:/\w+)+", texts[user])) & users.keys():
            users[name].append(user)
    return users


def witnesses(name, users, dice):
    """The asset, a random chain of its users, and the scene in which the chain ends."""
    chain = [name]
    while further := [user for user in users[chain[-1]] if user not in chain]:
        chain.append(dice.choice(further))
    return chain if any(name.startswith("scenes/") for name in chain) else [*chain, "scenes/lagoon"]


def judge(rig, content, assets):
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
    if not any(LOCATED.search(line) and "logged errors as it started" not in line for line in run.lines):
        return "unlocated", "no error names a file and a line", run
    return "refused", None, run


def run(rig, count):
    users = users_by_asset()
    copies = defaultdict(lambda: rig.folder(CONTENT))

    def case(_, dice):
        content, name = copies[threading.get_ident()], dice.choice(list(users))
        change = mutate(content / f"{name}.yaml", dice)
        outcome, fault, judged = judge(rig, content, witnesses(name, users, dice))
        if fault:
            rig.fault(f"{fault}: {change}", judged)
            del copies[threading.get_ident()]
        else:
            shutil.copy(CONTENT / f"{name}.yaml", content / f"{name}.yaml")
        return outcome

    outcomes = Counter(rig.each(count, case))
    return f"{count} mutations, {outcomes['refused']} refused with file and line, {outcomes['played']} played"
