/*
 * Connects a character's death signal to a reaction. The base class subscribes on enable, and a
 * subclass supplies only what happens in OnDie.
 */
#include "gameplay/combat/effects/CharacterDieFx.h"

#include "engine/scene/Object.h"
#include "gameplay/combat/HealthModule.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {

// A subclass with an OnEnable of its own must call this one, or the signal never reaches its
// OnDie.
void CharacterDieFx::OnEnable() {
    character().healthModule().onDie.WhileEnabled(this, &CharacterDieFx::OnDie);
}

void DieAnimation::Describe(Fields<DieAnimation>& fields) {
    fields.Data("_animation", &DieAnimation::_animation);
}

void DieAnimation::OnDie() {
    _animation->Apply();
}

void CharacterDieDisabler::Describe(Fields<CharacterDieDisabler>& fields) {
    fields.Data("_toDisable", &CharacterDieDisabler::_toDisable);
}

void CharacterDieDisabler::OnDie() {
    for (const Ref<Object>& part : _toDisable) {
        part->SetActive(false);
    }
}

}  // namespace minnow
