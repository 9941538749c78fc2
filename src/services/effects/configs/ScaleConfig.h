#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "services/effects/configs/MoveConfig.h"

namespace engine {
class Transform;
}  // namespace engine

namespace minnow {

/// How something grows or shrinks.
class ScaleConfig final : public MoveConfig {
public:
    Tween GetTween(Owner owner, Vector3 scale, Transform& target) const;
};

}  // namespace minnow
