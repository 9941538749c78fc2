#pragma once

#include "gameplay/pickups/placed/PredefinedBooster.h"

namespace minnow {

class ForceConfig;

/// A mine: it takes half of the player's maximum health, and throws the player back.
class BombBooster final : public PredefinedBooster {
public:
    static void Describe(Fields<BombBooster>& fields);

    Executor GetExecutor() override;
    void Shake() const;

private:
    void Explode() const;

    Ref<ForceConfig> _force;
};

}  // namespace minnow
