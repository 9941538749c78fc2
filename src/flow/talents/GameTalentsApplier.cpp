#include "flow/talents/GameTalentsApplier.h"

#include "engine/scene/Object.h"
#include "flow/talents/TalentsManager.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"

namespace minnow {

void GameTalentsApplier::Describe(Fields<GameTalentsApplier>& fields) {
    // After everything else, so that the player has its starting values to build on.
    fields.Order(1);
    fields.Data("_talentsManager", &GameTalentsApplier::_talentsManager);
}

void GameTalentsApplier::OnCreate() {
    for (const TalentModel& model : _talentsManager->models()) {
        for (int star = 0; star < model.count(); ++star) {
            model.config().executor->Execute(this);
        }
    }
}

}  // namespace minnow
