/*
 * Builds tweens that swing a value around its rest and bring it back there. The offsets of all
 * turning points are computed when the tween is made; while it plays, `OffsetAt` blends between
 * two neighbours and a `Displace` adds the result to the rest. For a transform, the rest is read
 * only when the motion begins, and the transform is held by reference, so it must be alive
 * whenever the motion runs.
 */
#include "engine/tween/PunchTweens.h"

#include <vector>

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

/// The offsets at which a swinging value turns round. The first and the last are zero.
using Turns = std::vector<Vector3>;
/// Shows the value at an offset from rest.
using Displace = std::function<void(Vector3)>;

// `vibrato` counts swings per second: 10 over half a second gives 5. At least 2 are needed, one
// out and one back, and `Fade` would divide by zero with 1. The cap applies before the cast, so a
// huge product cannot overflow the int.
int SwingCount(int vibrato, float duration) {
    constexpr float kMostSwings = 1000;
    const float swings = static_cast<float>(vibrato) * duration;
    return swings > 2 ? static_cast<int>(std::min(swings, kMostSwings)) : 2;
}

/// What is left of the strength at a turn: all of it at the first.
float Fade(int turn, int swings) {
    // With 5 swings, turns 0 to 3 give 1, 0.75, 0.5 and 0.25.
    return 1 - static_cast<float>(turn) / static_cast<float>(swings - 1);
}

Vector3 OffsetAt(const Turns& turns, float share) {
    const float place = Clamp01(share) * static_cast<float>(turns.size() - 1);
    // With 6 turns, a share of 0.5 is place 2.5, halfway from turn 2 to turn 3. A share of 1 is
    // place 5, where the limit picks swing 4 at its end, so `swing + 1` stays inside the list.
    const std::size_t swing = std::min(static_cast<std::size_t>(place), turns.size() - 2);
    // Smoothing slows the value to a stop at each turn, so it reverses without a jerk.
    const float inSwing = glm::smoothstep(0.0f, 1.0f, place - static_cast<float>(swing));
    return ValueAt(turns[swing], turns[swing + 1], inSwing);
}

Tween Punch(Owner owner, Vector3 punch, float duration, int vibrato, float elasticity,
            std::function<Displace()> readRest) {
    const int swings = SwingCount(vibrato, duration);
    Turns turns(swings + 1);
    for (int turn = 0; turn < swings - 1; ++turn) {
        // Odd turns go to the far side, scaled by the elasticity; at 0 they only return to rest. A
        // punch of 1 with elasticity 0.5 and 5 swings gives 0, 1, -0.375, 0.5, -0.125, 0.
        turns[turn + 1] = punch * Fade(turn, swings) * (turn % 2 == 0 ? 1 : -Clamp01(elasticity));
    }
    const auto begin = [turns = std::move(turns), readRest = std::move(readRest)]() -> Motion {
        // The root makes the first swing the quickest and each later one lazier, like a struck spring.
        return [turns, displace = readRest()](float share) {
            // With 5 swings, the first ends at 1/25 of the time and the last takes 9/25. The clamp
            // keeps a negative share, which some eases produce, from turning into NaN.
            displace(OffsetAt(turns, std::sqrt(Clamp01(share))));
        };
    };
    return TweenMotion(owner, duration, begin).SetEase(Ease::Linear);
}

// Each call sets the stored rest plus an offset, so errors do not add up over frames and a zero
// offset restores the rest exactly.
Displace DisplacePosition(Transform& target) {
    return
        [&target, rest = target.localPosition()](Vector3 offset) { target.setLocalPosition(rest + offset); };
}

}  // namespace

Tween PunchScale(Owner owner, Transform& target, Vector3 punch, float duration, int vibrato,
                 float elasticity) {
    const auto readRest = [&target]() -> Displace {
        return [&target, rest = target.localScale()](Vector3 offset) { target.setLocalScale(rest + offset); };
    };
    return Punch(owner, punch, duration, vibrato, elasticity, readRest).SetTarget(target);
}

Tween PunchPosition(Owner owner, Transform& target, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
    const auto readRest = [&target] { return DisplacePosition(target); };
    return Punch(owner, punch, duration, vibrato, elasticity, readRest).SetTarget(target);
}

Tween PunchRotation(Owner owner, Transform& target, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
    const auto readRest = [&target]() -> Displace {
        return [&target, rest = target.localRotation()](Vector3 offset) {
            // Multiplying on the right turns the target about its own axes at rest, not its
            // parent's.
            target.setLocalRotation(rest * Euler(offset));
        };
    };
    return Punch(owner, punch, duration, vibrato, elasticity, readRest).SetTarget(target);
}

Tween PunchVector3(Owner owner, Vector3 rest, Vector3 punch, float duration, int vibrato, float elasticity,
                   std::function<void(Vector3)> set) {
    // The caller gives the rest here, so it is fixed when the tween is made, not when it begins.
    const auto readRest = [rest, set = std::move(set)]() -> Displace {
        return [rest, set](Vector3 offset) { set(rest + offset); };
    };
    return Punch(owner, punch, duration, vibrato, elasticity, readRest);
}

Tween ShakePosition(Owner owner, Transform& target, Vector3 strength, float duration, int vibrato,
                    float randomness, bool fadeOut) {
    const int swings = SwingCount(vibrato, duration);
    Turns turns(swings + 1);
    float heading = Random::Range(0.0f, 360.0f);
    for (int turn = 0; turn < swings - 1; ++turn) {
        const float tilt = Random::Range(-randomness, randomness) / 2;
        const Vector3 direction = AngleAxis(tilt, kUp) * AngleAxis(heading, kForward) * kRight;
        // The strength scales each axis by itself, so a zero keeps that axis still. Without the
        // fade, the last turn has full strength and the final swing alone brings the target to
        // rest.
        turns[turn + 1] = direction * strength * (fadeOut ? Fade(turn, swings) : 1);
        // Half a turn sends the next swing to the opposite side. A randomness of 0 keeps to one
        // line; 90 puts the next heading 90 to 270 degrees on.
        heading += 180 + Random::Range(-randomness, randomness);
    }
    const auto begin = [&target, turns = std::move(turns)]() -> Motion {
        // There is no root here, unlike in `Punch`, so all swings take equal time.
        return
            [turns, displace = DisplacePosition(target)](float share) { displace(OffsetAt(turns, share)); };
    };
    return TweenMotion(owner, duration, begin).SetEase(Ease::Linear).SetTarget(target);
}

}  // namespace engine
