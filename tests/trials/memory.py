"""Levels are loaded one after another: memory stays flat, and the peak low."""

from collections import defaultdict

SHORT, LONG = 6, 50
HIGHEST_PEAK = 150  # MB
MOST_GROWTH = 16  # kB a load


def run(rig, loads):
    tour = rig.play("--loads", loads, *(["--scene", "lagoon"] if rig.short else []))
    if tour.failure:
        rig.fault(tour.failure, tour)
        return "the tour did not end"

    visits = defaultdict(list)
    for number, load in enumerate(tour.records("load")):
        visits[load["scene"]].append((number, load["bytes"] / 1024))
    # The first two rounds fill the caches of templates and meshes. Each level is then compared with itself.
    spans = [(sizes[2], sizes[-1]) for sizes in visits.values() if len(sizes) > 3]
    if not spans:
        return f"{loads} loads are too few to tell"
    growth = max((late - early) / (end - start) for (start, early), (end, late) in spans)
    if growth > MOST_GROWTH:
        rig.fault(f"memory grows by {growth:.0f} kB a load", tour)
    # The sanitizers' own books make the peak meaningless.
    if tour.peak > HIGHEST_PEAK and not rig.sanitized:
        rig.fault(f"the peak is over {HIGHEST_PEAK} MB", tour)
    return f"{loads} loads, {growth:.1f} kB of growth a load, a peak of {tour.peak:.0f} MB"
