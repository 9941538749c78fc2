#pragma once

#include "core/saves/TheSaveProperty.h"
#include "engine/scene/Object.h"

namespace minnow {

/// The scripted first level.
class LevelTutorial final : public Component {
public:
    /// Whether any level has ever ended, won or lost. Until then the game starts in the tutorial.
    static TheSaveProperty<bool>& completed();
    /// Sets `completed`, without writing the file again when it is set already.
    static void MarkCompleted();
};

}  // namespace minnow
