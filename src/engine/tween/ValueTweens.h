#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Each of these hands `set` the value on its way from `from` to `to`, once a frame, ending exactly on `to`.

Tween TweenFloat(Owner owner, float from, float to, float duration, std::function<void(float)> set);
Tween TweenInt(Owner owner, int from, int to, float duration, std::function<void(int)> set);
Tween TweenVector2(Owner owner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set);
Tween TweenVector3(Owner owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set);
Tween TweenColor(Owner owner, Color from, Color to, float duration, std::function<void(Color)> set);

/// Shows one moment of a tween, given the eased share of the way: 0 at the start, 1 at the end.
using Motion = std::function<void(float share)>;

/// The tween that all others are made of. `begin` runs when it first plays, which is the time to read start
/// values, and returns the motion.
Tween TweenMotion(Owner owner, float duration, std::function<Motion()> begin);

/// Like `LerpUnclamped`, without a rounding error at the end of the way.
template <class Value>
Value ValueAt(const Value& from, const Value& to, float share) {
    return share == 1 ? to : LerpUnclamped(from, to, share);
}

/// Takes a property of `target` from whatever it is when the tween first plays to `to`:
///
///     TweenProperty(this, *_disc, &Disc::radius, &Disc::setRadius, 0, 0.35f);
template <class Target, class Getter, class Setter>
Tween TweenProperty(Owner owner, Target& target, Getter get, Setter set,
                    std::remove_cvref_t<std::invoke_result_t<Getter, Target&>> to, float duration) {
    const auto begin = [&target, get, set, to]() -> Motion {
        return [&target, set, from = std::invoke(get, target), to](float share) {
            std::invoke(set, target, ValueAt(from, to, share));
        };
    };
    return TweenMotion(owner, duration, begin).SetTarget(&target);
}

}  // namespace engine
