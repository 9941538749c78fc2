/*
 * Applies the upgrades that unlock something instead of changing a number, by a single call to the
 * module in charge.
 */
#include "gameplay/upgrades/executors/UnlockExecutors.h"

#include "core/modules/SceneModulesContainer.h"
#include "gameplay/player/attacks/PlayerAttacksModule.h"
#include "gameplay/summons/SummonModule.h"

namespace minnow {

void EnablePlayerAttackExecutor::Describe(Fields<EnablePlayerAttackExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_attackConfig", &EnablePlayerAttackExecutor::_attackConfig);
}

void EnablePlayerAttackExecutor::Execute(Sender) {
    // Only the config's id is passed on, so it must match an attack the module knows.
    playerContainer().GetModule<PlayerAttacksModule>()->Enable(_attackConfig->id);
}

void NewSummonExecutorConfig::Execute(Sender) {
    SceneModulesContainer::GetModuleStatic<SummonModule>()->AddNewSummon();
}

}  // namespace minnow
