#pragma once

#include "engine/content/Curve.h"
#include "services/effects/configs/TweenConfig.h"

namespace minnow {

/// A bulge to one side of a straight flight.
class SmoothOffsetConfig final : public TweenConfig {
public:
    static void Describe(Fields<SmoothOffsetConfig>& fields);

    Curve curve;  // the share of `power` along the way
    float power = 0;
    Vector3 axis;
};

}  // namespace minnow
