#pragma once

#include "services/effects/configs/TweenConfig.h"

namespace minnow {

/// How long a jump takes and how high it goes.
class JumpConfig final : public TweenConfig {
public:
    static void Describe(Fields<JumpConfig>& fields);

    float jumpHeight = 1.5f;  // world units
};

}  // namespace minnow
