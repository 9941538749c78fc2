/*
 * Turns a ring of slots by moving them along y and wrapping them round. Rotate fixes the landing
 * slot first, puts the target on it, and then runs one sequence: a linear turn, a slowdown with
 * fading blur, and an optional overshoot. Positions follow from one running index, which Turn
 * feeds to PlaceSlots, so the slots keep their spacing.
 */
#include "gameplay/upgrades/popup/RollView2D.h"

#include <cmath>

#include "core/maths/NumberExtensions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {
namespace {

// The moves add up to 0, as -70 + 105 - 35, so the slot ends where it began.
constexpr float kOvershoot[] = {-70, 105, -35};  // moves of the slot in the window
constexpr float kOvershootStep = 0.075f;         // seconds for each

// The remainder of a negative index is negative in C++, hence the added count: Wrap(-3, 10) is (-3
// + 10) % 10 = 7.
int Wrap(int index, int count) {
    return (index % count + count) % count;
}

}  // namespace

void Reel::Describe(Fields<Reel>& fields) {
    fields.Data("_pointsCount", &Reel::_pointsCount).Between(1, 100);
    fields.Data("_yOffset", &Reel::_yOffset);
    fields.Data("_rotationSpeed", &Reel::_rotationSpeed).AtLeast(0);
    fields.Data("_rotationSpeedSlowDown", &Reel::_rotationSpeedSlowDown).AtLeast(0);
    fields.Data("_direction", &Reel::_direction).Between(-1, 1);
}

void Reel::Rotate(float duration, float slowDownDuration, TweenCallback onEnd) {
    const int start = _currentIndex;
    // With direction -1 the index rises: from 0, at 18 slots a second for 1 s, brake is 18; 1 s of
    // slowdown at 9 gives stop 27, which in a ring of 10 is slot 7.
    const int brake = start - _direction * ToInt(_rotationSpeed * duration);
    const int stop = brake - _direction * ToInt(_rotationSpeedSlowDown * slowDownDuration);
    _currentIndex = Wrap(stop, _pointsCount);
    ShowTargetOn(_currentIndex);

    _rotationSequence.Kill();
    const Sequence spin = StartSequence(this).SetUnscaled(isIndependentUpdate());
    spin.Append(Turn(start, brake, duration).SetEase(Ease::Linear));
    // OutQuad starts at twice its average speed, so an average of 9 picks up smoothly from a
    // linear 18.
    spin.Append(Turn(brake, stop, slowDownDuration).SetEase(Ease::OutQuad));
    for (int index = 0; index < _pointsCount; ++index) {
        slot(index).ApplyMotionBlur(1);
        spin.Join(slot(index).MotionBlurFadeTween(slowDownDuration));
    }
    if (overshootAtRotationEnd()) {
        for (const float move : kOvershoot) {
            spin.Append(
                TweenLocalPositionBy(this, slot(_currentIndex).transform(), {0, move, 0}, kOvershootStep));
        }
    }
    _rotationSequence = spin.OnUpdate([this] { onRotate.Dispatch(); })
                            .OnComplete([this] { ClearTarget(); })
                            .OnComplete(std::move(onEnd));
}

void Reel::KillRotation() {
    _rotationSequence.Kill();
    for (int index = 0; index < _pointsCount; ++index) {
        slot(index).transform().setLocalScale(Vector3(1));
        slot(index).ApplyMotionBlur(0);
    }
    SetRotationInternal(0);
}

void Reel::SetRotationInternal(int toIndex) {
    _currentIndex = Wrap(toIndex, _pointsCount);
    for (int index = 0; index < _pointsCount; ++index) {
        const auto row = static_cast<float>(Wrap(index - toIndex, _pointsCount));
        slot(index).transform().setLocalPosition({0, row * _yOffset, 0});
    }
}

Tween Reel::Turn(int from, int to, float duration) {
    return TweenFloat(this, static_cast<float>(from), static_cast<float>(to), duration,
                      [this](float turn) { PlaceSlots(turn); });
}

void Reel::PlaceSlots(float turn) {
    for (int index = 0; index < _pointsCount; ++index) {
        // A slot that is a whole row below the window comes back in at the top.
        const float row =
            glm::mod(static_cast<float>(index) - turn + 1, static_cast<float>(_pointsCount)) - 1;
        // In a ring of 10, slot 0 is at row 0 for turn 0, at -0.5 for turn 0.5, and at 8.5 for
        // turn 1.5.
        slot(index).transform().setLocalPosition({0, row * _yOffset, 0});
    }
}

}  // namespace minnow
