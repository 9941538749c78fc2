#pragma once

#include "flow/levels/progress/LevelConfig.h"

namespace minnow {

/// A level with the player's progress in it, as that stood when the level was selected.
struct LevelModel {
    Ref<LevelConfig> levelConfig;
    int stage = 0;  // stages already won; always 0 for a loop level
    bool completed = false;
};

}  // namespace minnow
