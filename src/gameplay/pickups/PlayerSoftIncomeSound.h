#pragma once

#include "gameplay/pickups/PlayerEatSoftIncome.h"

namespace minnow {

class SoundPool;

/// Chimes as a coin is dropped, and as it is collected.
class PlayerSoftIncomeSound final : public Component {
public:
    static void Describe(Fields<PlayerSoftIncomeSound>& fields);

private:
    void OnEnable() override;

    Ref<PlayerEatSoftIncome> _income;
    Ref<SoundPool> _spawnSound;
    Ref<SoundPool> _claimSound;
};

}  // namespace minnow
