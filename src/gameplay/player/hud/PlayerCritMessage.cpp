/*
 * Shows a critical bite in two steps. The crit roll puts a message near the player and keeps it in
 * _awaitingBite; the damage signal then takes it from there and moves it to the bitten fish. The
 * roll must therefore be signalled before the damage of the same bite.
 */
#include "gameplay/player/hud/PlayerCritMessage.h"

#include <utility>

#include "core/modules/SceneModulesContainer.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "gameplay/combat/BaseCombatCharacter.h"
#include "gameplay/player/bite/EatConfig.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {

void PlayerCritMessage::Describe(Fields<PlayerCritMessage>& fields) {
    fields.Data("_color", &PlayerCritMessage::_color);
    fields.Data("_duration", &PlayerCritMessage::_duration).AtLeast(0);
    fields.Data("_followDuration", &PlayerCritMessage::_followDuration).AtLeast(0);
}

void PlayerCritMessage::OnEnable() {
    PlayerEatModule& eat = *modules().GetModule<PlayerEatModule>();
    eat.critModule.onTrigger.WhileEnabled(this, &PlayerCritMessage::OnCrit);
    eat.onDamage.WhileEnabled(this, &PlayerCritMessage::OnBite);
}

void PlayerCritMessage::OnCrit() {
    const PlayerEatModule& eat = *modules().GetModule<PlayerEatModule>();
    _awaitingBite = &SceneModulesContainer::GetModuleStatic<UiMessagePresenter>()
                         ->GetMessageView(eat.transform().position() + eat.config().messageDelta)
                         .SetMessage("CRIT")
                         .SetIcon(nullptr)
                         .SetDuration(_duration)
                         .SetColor(_color);
}

void PlayerCritMessage::OnBite(const DamageInfo& bite) {
    // Emptied before the checks, so that a message is claimed by one bite at most, even when that
    // bite leaves it where it is.
    const Ref<MessageViewModel> message = std::exchange(_awaitingBite, nullptr);
    // Ordinary bites find no message here. One that has lost its panel can no longer be moved, and
    // an unmodified bite was not the critical one.
    if (!message || !message->panel() || !bite.isModified) {
        return;
    }
    // It stands where the bite's number does, so that the two read as one: on the fish, and riding along
    // with one that lives on for as long as the number does.
    Transform& fish = bite.damageReceiver->transform();
    if (bite.damageReceiver->isDead()) {
        message->SetPosition(fish.position());
        return;
    }
    message->SetTarget(fish);
    // Once the time is up the panel lets go of the fish. The lambda holds the panel it was given
    // here and does not ask the message again.
    DelayedCall(*message, _followDuration,
                [panel = message->panel()] { panel->canvasWorldPositionLinker().DisableMagnetTarget(); });
}

}  // namespace minnow
