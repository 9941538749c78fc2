#pragma once

#include "services/effects/punches/LoopingPunch.h"

namespace minnow {

/// Swells its target and lets it shrink again, like the pulse of a health bar that runs low.
class Puncher final : public LoopingPunch {
public:
    static void Describe(Fields<Puncher>& fields);

private:
    Tween StartPunch(Transform& model) override;

    Vector3 _punch;  // added to the scale at the peak
    Ease _ease = Ease::InOutSine;
};

}  // namespace minnow
