#pragma once

#include <string>
#include <vector>

#include "core/modules/IModule.h"
#include "core/modules/ISceneInitializer.h"
#include "engine/scene/Object.h"

namespace minnow {

class LevelConfig;
class LevelStageModifier;

/// Sets the scene up for the selected level's stage, through the modifiers on and beneath it.
class LevelStage final : public Component, public ISceneModule, public ISceneInitializer {
public:
    static void Describe(Fields<LevelStage>& fields);

    const LevelConfig& level() const { return *_level; }
    /// Those on active objects.
    std::vector<Ref<LevelStageModifier>> modifiers() const;

    InitializeOrder order() const override { return InitializeOrder::CompleteInit; }
    void Initialize() override;

private:
    static std::string FindMissingRow(const LevelStage& self);

    Ref<LevelConfig> _level;  // the level that this scene plays: it says which stages need rows
};

}  // namespace minnow
