#include "gameplay/player/hud/PlayerCritMessage.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/content/Fields.h"
#include "gameplay/player/bite/EatConfig.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {

void PlayerCritMessage::Describe(Fields<PlayerCritMessage>& fields) {
    fields.Data("_color", &PlayerCritMessage::_color);
    fields.Data("_duration", &PlayerCritMessage::_duration).AtLeast(0);
}

void PlayerCritMessage::OnEnable() {
    modules().GetModule<PlayerEatModule>()->critModule.onTrigger.WhileEnabled(this,
                                                                              &PlayerCritMessage::OnCrit);
}

void PlayerCritMessage::OnCrit() {
    const PlayerEatModule& eat = *modules().GetModule<PlayerEatModule>();
    SceneModulesContainer::GetModuleStatic<UiMessagePresenter>()
        ->GetMessageView(eat.transform().position() + eat.config().messageDelta)
        .SetMessage("CRIT")
        .SetIcon(nullptr)
        .SetDuration(_duration)
        .SetColor(_color);
}

}  // namespace minnow
