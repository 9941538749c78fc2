/*
 * On death, blocks the view under this component's key and switches its object off. Disabling the
 * component lifts the block but does not switch the object on again.
 */
#include "gameplay/enemies/death/CharacterDieViewHider.h"

#include "gameplay/combat/HealthModule.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void CharacterDieViewHider::Describe(Fields<CharacterDieViewHider>& fields) {
    fields.Data("_view", &CharacterDieViewHider::_view);
}

void CharacterDieViewHider::OnEnable() {
    character().healthModule().onDie.WhileEnabled(this, &CharacterDieViewHider::OnDie);
}

void CharacterDieViewHider::OnDisable() {
    _view->showBlocker.Remove(this);
}

void CharacterDieViewHider::OnDie() {
    _view->showBlocker.Add(this);
    _view->object().SetActive(false);
}

}  // namespace minnow
