/*
 * Waits _delay seconds after the death, then calls Eat. The view is asked whether it is alive only
 * after the wait, so a fish eaten meanwhile is not reported twice.
 */
#include "gameplay/enemies/death/CharacterDeathReporter.h"

#include "engine/tween/Tween.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

void CharacterDeathReporter::Describe(Fields<CharacterDeathReporter>& fields) {
    fields.Data("_delay", &CharacterDeathReporter::_delay).AtLeast(0);
}

void CharacterDeathReporter::OnEnable() {
    character().healthModule().onDie.WhileEnabled(this, [this] {
        DelayedCall(this, _delay, [this] {
            if (characterView().isAlive()) {
                characterView().Eat();
            }
        });
    });
}

}  // namespace minnow
