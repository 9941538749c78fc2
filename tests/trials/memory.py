"""Levels are loaded one after another: memory stays flat, and the peak low."""

SHORT, LONG = 12, 50
HIGHEST_PEAK = 150  # MB
MOST_GROWTH = 8  # kB a load


def run(rig, loads):
    tour = rig.play("--loads", loads, *(["--scene", "lagoon"] if rig.short else []))
    if tour.failure:
        rig.fault(tour.failure, tour)
        return "the tour did not end"

    # The first half fills the caches of templates and meshes. Single readings jump by some hundred kB and
    # come down again, whereas a leak raises the lowest.
    sizes = [load["bytes"] / 1024 for load in tour.records("load")]
    quarter = max(1, loads // 4)
    growth = (min(sizes[-quarter:]) - min(sizes[-2 * quarter:][:quarter])) / quarter
    if growth > MOST_GROWTH:
        rig.fault(f"memory grows by {growth:.0f} kB a load", tour)
    # The sanitizers' own books make the peak meaningless.
    if tour.peak > HIGHEST_PEAK and not rig.sanitized:
        rig.fault(f"the peak is over {HIGHEST_PEAK} MB", tour)
    return f"{loads} loads, {growth:.1f} kB of growth a load in the second half, a peak of {tour.peak:.0f} MB"
