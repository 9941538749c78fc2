/*
 * Two effects without settings of their own: each looks up the player when it runs and works with
 * the values of that moment.
 */
#include "gameplay/pickups/BoosterExecutor.h"

#include "core/modules/SceneModulesContainer.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/pickups/PlayerEatSoftIncome.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/health/LifeStealModule.h"

namespace minnow {

void CoinsBoosterExecutor::Execute(Sender) {
    PlayerEatSoftIncome& income = *SceneModulesContainer::GetModuleStatic<PlayerEatSoftIncome>();
    const PlayerView& player = ScenePlayer();
    // Calls AddFunds directly, so `onClaim` of the income is not sent for this payment.
    income.AddFunds(ToInt(income.incomeAmount().Value()), player.transform().position());
}

void LifeStealBoosterExecutor::Execute(Sender) {
    const PlayerView& player = ScenePlayer();
    player.healthModule().Heal(player.modules().GetModule<LifeStealModule>()->lifeStealHeal());
}

}  // namespace minnow
