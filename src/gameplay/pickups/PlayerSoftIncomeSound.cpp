/*
 * Ties two sounds to the two signals of an income component for as long as this one is enabled.
 */
#include "gameplay/pickups/PlayerSoftIncomeSound.h"

#include "services/sounds/SoundPool.h"

namespace minnow {

void PlayerSoftIncomeSound::Describe(Fields<PlayerSoftIncomeSound>& fields) {
    fields.Data("_income", &PlayerSoftIncomeSound::_income);
    fields.Data("_spawnSound", &PlayerSoftIncomeSound::_spawnSound);
    fields.Data("_claimSound", &PlayerSoftIncomeSound::_claimSound);
}

void PlayerSoftIncomeSound::OnEnable() {
    _income->onSpawn.WhileEnabled(this, [this] { _spawnSound->PlaySound(); });
    // Follows the signal and not the payment: a direct call of AddFunds makes no sound here.
    _income->onClaim.WhileEnabled(this, [this] { _claimSound->PlaySound(); });
}

}  // namespace minnow
