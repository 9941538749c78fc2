"""What the trials share: running minnow-playtest within limits, dice, scratch folders, the count of faults."""

import json
import os
import random
import resource
import shutil
import signal
import subprocess
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
MOST_MEMORY = 1500  # MB; a run that asks for more has lost control
SANITIZER_STATUS = 70
SANITIZER_SLOWDOWN = 15


@dataclass
class Run:
    """One finished process."""

    arguments: list
    status: int  # negative for a signal
    lines: list
    peak: float  # MB

    def records(self, kind):
        return [json.loads(line[len(kind):]) for line in self.lines if line.startswith(kind + " {")]

    @property
    def report(self):
        return json.loads(self.lines[-1])

    @property
    def errors(self):
        return [line for line in self.lines if " s: error: " in line]

    @property
    def breakdown(self):
        """How it crashed or hung, if it did."""
        if self.status == -signal.SIGXCPU:
            return "it hung"
        if any(word in line for line in self.lines for word in ("bad_alloc", "bad_array_new", "max_size()")):
            return "it ran out of memory"
        return None if self.status in (0, 1) else f"it crashed with status {self.status}"

    @property
    def failure(self):
        """Why it did not pass, if it did not."""
        return self.breakdown or (None if self.status == 0 else "it logged an error or stalled")


class Rig:
    """The bench that one trial runs on."""

    def __init__(self, playtest, seed, jobs, short):
        self.playtest, self.seed, self.jobs, self.short = playtest, seed, jobs, short
        self.sanitized = b"__asan_init" in playtest.read_bytes()
        self.faults = 0
        self._scratch = Path(tempfile.mkdtemp(prefix="minnow-soak-"))
        self._lock = threading.Lock()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if not self.faults:
            shutil.rmtree(self._scratch)

    def folder(self, copy_of=None):
        folder = Path(tempfile.mkdtemp(dir=self._scratch))
        return shutil.copytree(copy_of, folder, dirs_exist_ok=True) if copy_of else folder

    def each(self, count, case):
        """The results of case(number, dice). A case's dice depend only on the seed and its number."""
        with ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(lambda number: case(number, random.Random(f"{self.seed} {number}")), range(count)))

    def play(self, *arguments, patience=60, kill_when=None, kill_delay=0):
        """`patience` is in seconds of CPU time, so a busy machine makes nothing look like a hang.
        It is killed `kill_delay` seconds after `kill_when` holds for the lines that it has printed."""
        arguments = [str(word) for word in (self.playtest, "--fps", 30, *arguments)]
        options = f"exitcode={SANITIZER_STATUS}:hard_rss_limit_mb={MOST_MEMORY}:print_stacktrace=1"
        environment = {**os.environ, "ASAN_OPTIONS": options, "UBSAN_OPTIONS": options}
        with subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment,
                              text=True, errors="replace") as process:
            self._limit(process.pid, patience)
            lines = []
            for line in process.stdout:
                lines.append(line.rstrip("\n"))
                if kill_when and kill_when(lines):
                    kill_when = None
                    time.sleep(kill_delay)
                    os.kill(process.pid, signal.SIGKILL)
            _, status, usage = os.wait4(process.pid, 0)
        return Run(arguments, os.waitstatus_to_exitcode(status), lines, usage.ru_maxrss / 1024)

    def earned_saves(self):
        """The saves of a whole campaign or, where that takes too long, of a player just past the tutorial."""
        saves, goal = self.folder(), "seconds:100" if self.short or self.sanitized else "loop"
        run = self.play("--saves", saves, "--until", goal, patience=120)
        if run.failure:
            self.fault(run.failure, run)
        return saves

    def fault(self, what, run=None):
        """`run` is the one that showed it, if one did."""
        told = [line[:240] for line in run.lines if not line.startswith(("ledger {", "saves {", "load {", "{"))
                ] if run else []
        with self._lock:
            self.faults += 1
            print(f"FAULT: {what}", *([" ".join(run.arguments)] if run else []), *told[:12], sep="\n    ",
                  flush=True)

    def _limit(self, process, patience):
        seconds = patience * (SANITIZER_SLOWDOWN if self.sanitized else 1)
        resource.prlimit(process, resource.RLIMIT_CPU, (seconds, seconds + 1))
        resource.prlimit(process, resource.RLIMIT_CORE, (0, 0))
        # The address sanitizer reserves terabytes, and keeps its own count.
        if not self.sanitized:
            resource.prlimit(process, resource.RLIMIT_AS, (MOST_MEMORY << 20,) * 2)
