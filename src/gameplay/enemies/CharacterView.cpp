#include "gameplay/enemies/CharacterView.h"

#include "core/modules/MonoModulesContainer.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterOutline.h"
#include "gameplay/enemies/FishNavigator.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "services/pause/PauseManager.h"

namespace minnow {

void CharacterView::Describe(Fields<CharacterView>& fields) {
    fields.Extends<CombatCharacter>();
    fields.Data("_level", &CharacterView::_level).AtLeast(1);
    fields.Data("_outline", &CharacterView::_outline).Optional();
    fields.Data("_config", &CharacterView::_config);
    fields.Data("_movementModule", &CharacterView::_movementModule);
    fields.Data("_autoMovement", &CharacterView::_autoMovement);
    fields.Requires<LocalModulesContainer>();
    fields.Check([](const CharacterView& fish) { return fish.team() == CombatTeam::Enemy; },
                 "expected _combatTeam: Enemy, or summons would not bite it");
}

bool CharacterView::isBoss() const {
    return _config->isBoss;
}

void CharacterView::HoldStill(Sender sender) {
    _movementModule->blocker().Add(sender);
}

void CharacterView::Initialize() {
    modules().GetModule<FishNavigator>()->Add(*this);
    // The pause manager's own scan misses pooled fishes, which could then be bitten under a popup.
    PauseManager& pause = *modules().GetModule<PauseManager>();
    for (const Ref<IPaused>& part : GetComponentsInChildren<IPaused>(true)) {
        pause.Add(part);
    }
}

void CharacterView::OnEnable() {
    _spawnPoint = transform().position();
    if (isPaused()) {
        Pause();
    }
    // Otherwise its agent would swim it out of the mouth that swallows it.
    healthModule().onDie.WhileEnabled(this, [this] { movement().blocker().Add(healthModule()); });
}

void CharacterView::Eat() {
    _isAlive = false;
    onDie.Dispatch();
    onEat.Dispatch(this);
}

void CharacterView::Pause() {
    if (object().activeInHierarchy()) {
        movement().blocker().Add(this);
    }
}

void CharacterView::Continue() {
    // Also while inactive: a fish that was hidden during the pause must not wake up held.
    movement().blocker().Remove(this);
}

void CharacterView::ReturnItem() {
    movement().blocker().ClearAll();
}

}  // namespace minnow
