#pragma once

#include "engine/tween/Sequence.h"
#include "services/effects/punches/MultiTargetPunch.h"

namespace minnow {

/// Tips its targets one way at one punch and the other way at the next.
class RotatePuncher final : public MultiTargetPunch {
public:
    static void Describe(Fields<RotatePuncher>& fields);

    void Punch() override;
    float rotation() const { return _currentRotation; }
    /// Turns the targets to that many degrees, kept within the delta either way.
    void setRotation(float rotation);
    Tween currentSequence() const { return _currentSequence; }

private:
    float _rotateDelta = 0;  // degrees
    Vector3 _rotateAxis;
    float _rotateDuration = 0;  // seconds

    float _currentRotation = 0;
    Sequence _currentSequence;
};

}  // namespace minnow
