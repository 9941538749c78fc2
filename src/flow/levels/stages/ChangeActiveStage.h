#pragma once

#include <vector>

#include "flow/levels/stages/LevelStageModifier.h"

namespace minnow {

/// Switches on the stage's own object, and perhaps those of the stages before it.
class ChangeActiveStage final : public LevelStageModifier {
public:
    static void Describe(Fields<ChangeActiveStage>& fields);

private:
    std::size_t rowsCount() const override { return _objects.size(); }
    void OnApply(int row) override;

    bool _showOnlyOne = true;
    std::vector<Ref<Object>> _objects;
};

}  // namespace minnow
