#pragma once

#include "flow/levels/stages/LevelStageModifier.h"

namespace minnow {

class EntitiesWorldBuffs;

/// The factors of one stage.
struct EntitiesStageRow {
    static void Describe(Fields<EntitiesStageRow>& fields);

    float speedModifier = 1;
    float rangeModifier = 1;
    float prepareModifier = 1;  // wind-ups
    float cooldownModifier = 1;
};

/// Makes every fish of the stage faster and sharper.
class EntitiesStageModifier final : public LevelStageRows<EntitiesStageRow> {
public:
    static void Describe(Fields<EntitiesStageModifier>& fields);

private:
    void OnApplyRow(const EntitiesStageRow& stage) override;

    Ref<EntitiesWorldBuffs> _worldBuffs;
};

}  // namespace minnow
