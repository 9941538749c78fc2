#pragma once

#include "gameplay/upgrades/SelectableUpgradeConfig.h"
#include "gameplay/upgrades/popup/RollView2D.h"

namespace minnow {

/// One icon on an upgrade card's reel.
class UpgradeRollPointView final : public RollPointView<SelectableUpgradeConfig>,
                                   public IPoolItem<UpgradeRollPointView> {
private:
    bool isIndependentUpdate() const override { return true; }
};

/// The reel of an upgrade card, which turns in real time.
class UpgradeRollView2D final : public RollView2D<UpgradeRollPointView, SelectableUpgradeConfig> {
private:
    bool isIndependentUpdate() const override { return true; }
};

}  // namespace minnow
