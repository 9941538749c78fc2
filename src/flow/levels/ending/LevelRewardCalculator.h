#pragma once

#include "core/modules/IModule.h"
#include "engine/scene/Object.h"

namespace minnow {

/// The coins that this level pays when it ends.
class LevelRewardCalculator final : public Component, public ISceneModule {
public:
    static void Describe(Fields<LevelRewardCalculator>& fields) {
        fields.Data("_reward", &LevelRewardCalculator::_reward);
    }

    int GetVictoryReward() const { return _reward; }
    int GetDefeatReward() const { return kDefeatReward; }

private:
    static constexpr int kDefeatReward = 250;

    int _reward = 1000;
};

}  // namespace minnow
