#pragma once

#include "gameplay/executors/SelectableUpgradeExecutor.h"

namespace minnow {

/// An effect for a pick-up, which has no card and so no text.
class BoosterExecutor : public SelectableUpgradeExecutor {
public:
    std::string GetBuffString(int) const final { return {}; }
};

/// Pays what a dropped coin is worth now.
class CoinsBoosterExecutor final : public BoosterExecutor {
public:
    void Execute(Sender sender) override;
};

/// Heals the player as a lucky meal would.
class LifeStealBoosterExecutor final : public BoosterExecutor {
public:
    void Execute(Sender sender) override;
};

}  // namespace minnow
