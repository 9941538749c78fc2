#pragma once

#include <vector>

#include "flow/levels/stages/LevelStageModifier.h"

namespace minnow {

class PlayerView;

/// Scales the damage that the player deals and takes in the stage.
class PlayerStageModifier final : public LevelStageModifier {
public:
    /// Factors.
    struct StageModifier {
        static void Describe(Fields<StageModifier>& fields);

        float dealDamageModifier = 1;
        float getDamageModifier = 1;
    };

    static void Describe(Fields<PlayerStageModifier>& fields);

private:
    std::size_t rowsCount() const override { return _stages.size(); }
    void OnApply(int row) override;

    std::vector<StageModifier> _stages;
    Ref<PlayerView> _playerView;
};

}  // namespace minnow
