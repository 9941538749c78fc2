#pragma once

#include "gameplay/pickups/placed/PredefinedBooster.h"

namespace minnow {

/// A coin that lies in the level.
class CoinBooster final : public PredefinedBooster {
public:
    static void Describe(Fields<CoinBooster>& fields);

    Executor GetExecutor() override;

    int amount = 10;
};

}  // namespace minnow
