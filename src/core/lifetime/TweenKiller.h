#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Kills every tween there is when it is destroyed, those of objects kept across scenes too.
class TweenKiller final : public Component {
    void OnDestroy() override { KillAllTweens(); }
};

}  // namespace minnow
