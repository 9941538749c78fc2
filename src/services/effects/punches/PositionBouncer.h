#pragma once

#include "services/effects/punches/LoopingPunch.h"

namespace minnow {

/// Sways its target to either side of its parent's origin.
class PositionBouncer final : public LoopingPunch {
public:
    static void Describe(Fields<PositionBouncer>& fields);

    void BounceLoop() { PunchLoop(); }

private:
    Tween StartPunch(Transform& model) override;

    Vector3 _delta;  // the local position at one end; the other end is its opposite
    Ease _ease = Ease::InOutSine;
};

}  // namespace minnow
