#pragma once

#include <limits>

#include "core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"

namespace minnow {

/// Eases `turner` round towards `target`, by `speed` times the frame's time in each frame, for `duration`.
Routine KeepFacing(Ref<Transform> turner, Ref<Transform> target, float speed,
                   float duration = std::numeric_limits<float>::infinity());

}  // namespace minnow
