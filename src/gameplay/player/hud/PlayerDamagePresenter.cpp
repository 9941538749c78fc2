/*
 * Gives each bite of the player a number, coloured by whether the damage was modified. Over a dead
 * fish the number gets a fixed position; over a living one it follows for a while and is then
 * released.
 */
#include "gameplay/player/hud/PlayerDamagePresenter.h"

#include "core/text/TextFormatter.h"
#include "engine/content/Fields.h"
#include "engine/ui/images/Sprite.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {

void PlayerDamagePresenter::Describe(Fields<PlayerDamagePresenter>& fields) {
    fields.Data("_messagePresenter", &PlayerDamagePresenter::_messagePresenter);
    fields.Data("_critIcon", &PlayerDamagePresenter::_critIcon).Optional();
    fields.Data("_critColor", &PlayerDamagePresenter::_critColor);
    fields.Data("_followDuration", &PlayerDamagePresenter::_followDuration).AtLeast(0);
}

void PlayerDamagePresenter::OnEnable() {
    // Two containers are crossed here: the scene's finds the player, and the player's own finds
    // the eat module.
    PlayerEatModule& eat = *modules().GetModule<PlayerView>()->modules().GetModule<PlayerEatModule>();
    eat.onDamage.WhileEnabled(this, &PlayerDamagePresenter::OnDamage);
}

void PlayerDamagePresenter::OnDamage(const DamageInfo& bite) {
    MessageViewModel& message = _messagePresenter->GetMessageView();
    message.SetMessage(TextFormatter::GetDamageString(bite.amount))
        .SetColor(bite.isModified ? _critColor : kWhite)
        .SetIcon(_critIcon);

    Transform& fish = bite.damageReceiver->transform();
    // The position is copied once for a dead fish, so the number needs nothing more from its
    // transform.
    if (bite.damageReceiver->isDead()) {
        message.SetPosition(fish.position());
        return;
    }
    message.SetTarget(fish);
    // Ends the follow after _followDuration; it does not itself hide the number.
    DelayedCall(message, _followDuration,
                [panel = message.panel()] { panel->canvasWorldPositionLinker().DisableMagnetTarget(); });
}

}  // namespace minnow
