#pragma once

namespace minnow {

/// Whoever holds the phone during a playtest.
class Bot {
public:
    virtual ~Bot() = default;

    /// Looks at the game and touches the screen, between two frames. `now` is in seconds.
    virtual void Act(double now) = 0;
    /// As far as any of its fingers pushes the stick; see `Thumb::tilt`.
    virtual float tilt() const = 0;
};

}  // namespace minnow
