/*
 * Builds tweens that hand interpolated values to a setter. The typed functions go through
 * TweenBetween, which wraps the setter in a motion, and TweenMotion gives the resulting timeline
 * to the current runner, which owns it, while the caller gets a Tween handle.
 */
#include "engine/tween/ValueTweens.h"

#include "engine/tween/MotionTimeline.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

template <class Value>
Tween TweenBetween(Owner owner, Value from, Value to, float duration, std::function<void(Value)> set) {
    return TweenMotion(owner, duration, [from, to, set = std::move(set)]() -> Motion {
        // Copies the ends and the setter, so the motion does not depend on the closure that made
        // it.
        return [from, to, set](float share) { set(ValueAt(from, to, share)); };
    });
}

}  // namespace

Tween TweenFloat(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    return TweenBetween(owner, from, to, duration, std::move(set));
}

Tween TweenInt(Owner owner, int from, int to, float duration, std::function<void(int)> set) {
    // A float cannot hold every int.
    return TweenBetween<double>(owner, from, to, duration, [set = std::move(set)](double value) {
        set(static_cast<int>(std::lround(value)));
    });
}

Tween TweenVector2(Owner owner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set) {
    return TweenBetween(owner, from, to, duration, std::move(set));
}

Tween TweenVector3(Owner owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set) {
    return TweenBetween(owner, from, to, duration, std::move(set));
}

Tween TweenColor(Owner owner, Color from, Color to, float duration, std::function<void(Color)> set) {
    return TweenBetween(owner, from, to, duration, std::move(set));
}

Tween TweenMotion(Owner owner, float duration, std::function<Motion()> begin) {
    return Tween(
        TweenRunner::current().Add(std::make_unique<MotionTimeline>(owner, duration, std::move(begin))));
}

}  // namespace engine
