#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Keeps its object for the rest of the run.
class SceneLoadSurvivor final : public Component {
    void OnCreate() override { KeepAcrossScenes(object()); }
};

}  // namespace minnow
