#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// One way in which a level changes from stage to stage, as a list with a row for each.
class LevelStageModifier : public Component {
public:
    static void Describe(Fields<LevelStageModifier>& fields);

    /// Whether it has a row for the stage, or sits that stage out.
    bool CanApply(int stage) const;
    /// Throws when it cannot.
    void Apply(int stage);

private:
    bool Skips(int stage) const { return _needToIgroneStages && stage < _ignoreStages; }

    virtual std::size_t rowsCount() const = 0;
    virtual void OnApply(int row) = 0;

    bool _needToIgroneStages = false;  // it sits out the stages before its first row
    int _ignoreStages = 0;             // the stage of its first row
};

/// A modifier whose rows content writes as `_stages`, one `Row` of factors for each stage.
template <class Row>
class LevelStageRows : public LevelStageModifier {
protected:
    std::vector<Row> _stages;

private:
    std::size_t rowsCount() const final { return _stages.size(); }
    void OnApply(int row) final { OnApplyRow(_stages[static_cast<std::size_t>(row)]); }
    virtual void OnApplyRow(const Row& row) = 0;
};

}  // namespace minnow
