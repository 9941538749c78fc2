#pragma once

#include "core/saves/TheSaveProperty.h"
#include "services/levelled/Upgrade.h"

namespace minnow {

/// The level that the player has reached in one permanent upgrade.
class UpgradeModel final : public Referable {
public:
    explicit UpgradeModel(Upgrade& upgrade);

    Upgrade& upgrade() const { return *_upgrade; }
    int level() const { return _levelProperty.value(); }
    int maxLevel() const { return _upgrade->maxLevel; }
    float value() const { return _upgrade->GetValue(level()); }

    bool CanLevelUp() const { return level() < maxLevel(); }
    /// Does nothing at the maximum.
    void LevelUp();
    /// Checks nothing, and announces nothing.
    void SetLevel(int levelToSet) { _levelProperty.setValue(levelToSet); }

    TheSignal<> onUpgrade;

private:
    Ref<Upgrade> _upgrade;
    TheSaveProperty<int> _levelProperty;
};

}  // namespace minnow
