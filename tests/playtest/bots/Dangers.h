#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/graphics/shapes/Telegraph.h"

namespace minnow {

/// A place to keep out of, seen from above: everything within `radius` of a line.
struct Danger {
    Vector2 from;
    Vector2 to;
    float radius = 0;
    Vector2 velocity;

    /// From its edge, as it will lie in `seconds`; below 0 inside.
    float DistanceTo(Vector2 point, float seconds = 0) const;
};

/// Keeps an eye on the red warnings on the floor. Like a person, it takes a moment to notice a new one.
class DangerWatch {
public:
    static constexpr double kReactionTime = 0.25;  // seconds, unless told otherwise

    explicit DangerWatch(double reactionTime = kReactionTime) : _reactionTime(reactionTime) {}

    /// Those that have been on show for long enough to be noticed.
    std::vector<Danger> Look(double now);

private:
    struct Sighting {
        Ref<Telegraph> telegraph;
        double since = 0;
        Vector2 position;
    };

    double _reactionTime;
    std::vector<Sighting> _sightings;
    double _lastLook = 0;
};

}  // namespace minnow
