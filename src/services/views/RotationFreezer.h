#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Keeps its object facing the way it first did, however its parents turn.
class RotationFreezer final : public Component {
private:
    void OnCreate() override;
    void OnLateFrame() override;

    Quaternion _targetRotation = kNoRotation;
};

}  // namespace minnow
