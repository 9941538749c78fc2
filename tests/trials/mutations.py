"""Ways to spoil a text file. Each takes its bytes and the dice, and gives new bytes."""

import re
from dataclasses import dataclass

NUMBER = rb"(?<![\w.])-?\d+(?:\.\d+)?(?![\w.])"
VALUE = rb'(?<=: )(?:"[^"\n]*"|[\w./]+)'
ODD_NUMBERS = b"0 -1 -1000 0.000001 1e-30 1000 100000 1000000000 2147483647 -2147483648 1e30 -1e30 1e999".split()
ODD_VALUES = [b"null", b"true", b'""', b'"odd"', b"[]", b"{}", b"[[1]]", b'{"odd": 1}', b"7", b"[" * 5000]


def replace_one(pattern, choices, text, dice):
    """Comment lines are passed over, as nothing reads them."""
    uncommented = re.sub(rb"(?m)(?:^| )# .*", lambda comment: b" " * len(comment[0]), text)
    matches = list(re.finditer(pattern, uncommented))
    if not matches:
        return garble(text, dice)
    match = dice.choice(matches)
    return text[:match.start()] + dice.choice(choices) + text[match.end():]


def odd_number(text, dice):
    return replace_one(NUMBER, ODD_NUMBERS, text, dice)


def odd_value(text, dice):
    return replace_one(VALUE, ODD_VALUES, text, dice)


def borrowed_value(text, dice):
    return replace_one(VALUE, re.findall(VALUE, text) or ODD_VALUES, text, dice)


def truncate(text, dice):
    return text[:dice.randrange(len(text))]


def garble(text, dice):
    start = dice.randrange(len(text))
    noise = dice.randbytes(dice.choice([1, 1, 4, 40]))
    return text[:start] + noise + text[start + len(noise):]


def drop_line(text, dice):
    lines = text.splitlines(keepends=True)
    del lines[dice.randrange(len(lines))]
    return b"".join(lines)


def repeat_line(text, dice):
    lines = text.splitlines(keepends=True)
    lines.insert(dice.randrange(len(lines)), dice.choice(lines))
    return b"".join(lines)


# Odd numbers come most often: they get past the parser, and so reach the most code.
MUTATIONS = [odd_number] * 7 + [odd_value, borrowed_value, truncate, garble, drop_line, repeat_line]


@dataclass
class Change:
    """What a mutation did to a file: the lines that differ, counted from 1 in the new text."""

    mutation: str
    file: object
    first: int
    last: int
    text: bytes

    def __str__(self):
        return f"{self.mutation} at {self.file}:{self.first} {self.text.strip()[:160]}"


def mutate(file, dice, mutations=MUTATIONS):
    """Spoils the file, and says where."""
    before = after = file.read_bytes()
    while after == before:
        mutation = dice.choice(mutations)
        after = mutation(before, dice)
    file.write_bytes(after)
    return changed_lines(mutation.__name__, file, before, after)


LINE_BREAK = rb"\r\n|\r|\n"  # as a parser counts lines


def changed_lines(mutation, file, before, after):
    """A file may differ only in its last newline."""
    old_lines, new_lines = re.split(LINE_BREAK, before), re.split(LINE_BREAK, after)
    first = next((number for number, (old, new) in enumerate(zip(old_lines, new_lines), 1) if old != new),
                 min(len(old_lines), len(new_lines)))
    same_ends = 0
    while (same_ends < min(len(old_lines), len(new_lines)) - first + 1 and
           old_lines[-1 - same_ends] == new_lines[-1 - same_ends]):
        same_ends += 1
    return Change(mutation, file, first, max(first, len(new_lines) - same_ends), new_lines[first - 1])
