"""Levels are loaded one after another: memory stays flat, and the peak low."""

SHORT, LONG = 6, 50
HIGHEST_PEAK = 150  # MB
MOST_GROWTH = 16  # kB a load


def run(rig, loads):
    tour = rig.play("--loads", loads, *(["--scene", "lagoon"] if rig.short else []))
    if tour.failure:
        rig.fault(tour.failure, tour)
        return "the tour did not end"

    # The first half fills the caches of templates and meshes.
    sizes = [load["bytes"] / 1024 for load in tour.records("load")][(loads - 1) // 2:]
    growth = (sizes[-1] - sizes[0]) / max(1, len(sizes) - 1)
    if growth > MOST_GROWTH:
        rig.fault(f"memory grows by {growth:.0f} kB a load", tour)
    # The sanitizers' own books make the peak meaningless.
    if tour.peak > HIGHEST_PEAK and not rig.sanitized:
        rig.fault(f"the peak is over {HIGHEST_PEAK} MB", tour)
    return f"{loads} loads, {growth:.1f} kB of growth a load in the second half, a peak of {tour.peak:.0f} MB"
