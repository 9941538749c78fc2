#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class IAnalytics;
class LevelConfig;
class SceneConfig;

/// Leaves the start-up scene once analytics is ready: for the tutorial until a level has ended, then the
/// menu.
class Loading final : public Component {
public:
    static void Describe(Fields<Loading>& fields);

    IAnalytics& analytics() const;

private:
    void OnCreate() override;
    void Load();

    Ref<SceneConfig> _menuScene;
    Ref<LevelConfig> _tutorialLevel;
};

}  // namespace minnow
