/*
 * Runs the opening of a boss fight from a single contact. OnContactEnter starts the music, the
 * animation and the view at once, and ShowPopup follows after a delay with the boss's bar and then
 * onComplete. So hasStarted() is already true during the delay, while onComplete has yet to fire.
 */
#include "flow/levels/gates/BossFightTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "flow/levels/gates/BossFightPopup.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerTarget.h"
#include "services/animation/AnimationApplier.h"
#include "services/popups/PopupStorage.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void BossFightTrigger::Describe(Fields<BossFightTrigger>& fields) {
    fields.Data("_audioSource", &BossFightTrigger::_audioSource);
    fields.Data("_view", &BossFightTrigger::_view);
    fields.Data("_boss", &BossFightTrigger::_boss);
    fields.Data("_animation", &BossFightTrigger::_animation);
    fields.Data("_showPopupDelay", &BossFightTrigger::_showPopupDelay).AtLeast(0);
    fields.Bind(&BossFightTrigger::popupStorage);
    fields.Requires<Collider>();
}

void BossFightTrigger::OnContactEnter(Collider& other) {
    // Other colliders, such as passing fish, are ignored and do not use up the trigger. Once the
    // player has entered, the flag stays set, so swimming out and in again does not restart the
    // music.
    if (_showed || !other.GetComponent<PlayerTarget>()) {
        return;
    }
    _showed = true;
    _audioSource->Play();
    _animation->Apply();
    _view->Show(this);
    _boss->healthModule().onDie.Once(this, [this] { _audioSource->Stop(); });
    DelayedCall(this, _showPopupDelay, [this] { ShowPopup(); }).SetTag(this);
}

void BossFightTrigger::ShowPopup() {
    popupStorage->Get<BossFightPopup>()->Show(*_boss);
    onComplete.Dispatch();
}

}  // namespace minnow
