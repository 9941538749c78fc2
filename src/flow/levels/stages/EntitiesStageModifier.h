#pragma once

#include <vector>

#include "flow/levels/stages/LevelStageModifier.h"

namespace minnow {

class EntitiesWorldBuffs;

/// Makes every fish of the stage faster and sharper.
class EntitiesStageModifier final : public LevelStageModifier {
public:
    /// Factors.
    struct StageModifier {
        static void Describe(Fields<StageModifier>& fields);

        float speedModifier = 1;
        float rangeModifier = 1;
        float prepareModifier = 1;  // wind-ups
        float cooldownModifier = 1;
    };

    static void Describe(Fields<EntitiesStageModifier>& fields);

private:
    std::size_t rowsCount() const override { return _stages.size(); }
    void OnApply(int row) override;

    std::vector<StageModifier> _stages;
    Ref<EntitiesWorldBuffs> _worldBuffs;
};

}  // namespace minnow
