/*
 * Keeps a list of the living characters under one group and completes the level when a death
 * empties it. OnEnable builds the list and subscribes to each death, OnDie shortens it, and
 * Complete announces the win and hands it to LevelManager. Complete is public, so the win can also
 * come from outside the death count.
 */
#include "flow/levels/ending/LevelCondition.h"

#include <utility>

#include "engine/base/Log.h"
#include "flow/levels/progress/LevelManager.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

void LevelCondition::Describe(Fields<LevelCondition>& fields) {
    fields.Data("_completeGroup", &LevelCondition::_completeGroup);
}

void LevelCondition::OnEnable() {
    _charactesToKill = _completeGroup->GetComponentsInChildren<CharacterView>(true);
    // Characters already dead are dropped, since a death in the past would not be reported again
    // and their entries would keep the list from emptying.
    std::erase_if(_charactesToKill, [](const Ref<CharacterView>& character) { return character->isDead(); });
    for (const Ref<CharacterView>& character : _charactesToKill) {
        character->healthModule().onDie.WhileEnabled(this, [this, character] { OnDie(character); });
    }
}

void LevelCondition::OnDie(Ref<CharacterView> character) {
    std::erase(_charactesToKill, character);
    if (_charactesToKill.empty()) {
        Complete();
    }
}

void LevelCondition::Complete() {
    // The flag is set before the dispatch, so a listener that calls Complete again, or reads
    // completed(), already finds the level won.
    if (std::exchange(_completed, true)) {
        return;
    }
    LogInfo("[Level Completed]");
    onComplete.Dispatch();
    LevelManager::MarkTutorialCompleted();
    LevelManager::instance()->Complete();
}

}  // namespace minnow
