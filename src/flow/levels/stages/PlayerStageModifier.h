#pragma once

#include "flow/levels/stages/LevelStageModifier.h"

namespace minnow {

class PlayerView;

/// The factors of one stage.
struct PlayerStageRow {
    static void Describe(Fields<PlayerStageRow>& fields);

    float dealDamageModifier = 1;
    float getDamageModifier = 1;
};

/// Scales the damage that the player deals and takes in the stage.
class PlayerStageModifier final : public LevelStageRows<PlayerStageRow> {
public:
    static void Describe(Fields<PlayerStageModifier>& fields);

private:
    void OnApplyRow(const PlayerStageRow& stage) override;

    Ref<PlayerView> _playerView;
};

}  // namespace minnow
