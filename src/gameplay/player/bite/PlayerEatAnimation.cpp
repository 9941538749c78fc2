/*
 * Adds the player's own reactions to the shared bite animation: a light haptic impact on a wound
 * and at the start of a swallow, a speed buff on eating, and a message for a failed attack.
 * Timings and texts come from the config of the player's eat module, so both work from the same
 * data.
 */
#include "gameplay/player/bite/PlayerEatAnimation.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/content/Fields.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/bite/EatConfig.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/haptics/HapticModule.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {
namespace {

constexpr float kFailMessageDuration = 1.5f;  // seconds

}  // namespace

void PlayerEatAnimation::Describe(Fields<PlayerEatAnimation>& fields) {
    fields.Extends<EatAnimation>();
    fields.Bind(&PlayerEatAnimation::_haptic);
}

const EatConfig& PlayerEatAnimation::config() const {
    return modules().GetModule<PlayerEatModule>()->config();
}

Transform& PlayerEatAnimation::punchTarget() const {
    return modules().GetModule<ViewModelsContainer>()->fxRoot();
}

void PlayerEatAnimation::OnFailAttack(BaseCombatCharacter& target) {
    // One message at a time: while one is held, further calls do nothing.
    if (_messageViewModel) {
        return;
    }
    _messageViewModel = SceneModulesContainer::GetModuleStatic<UiMessagePresenter>()
                            ->GetMessageView(target.transform().position() + config().messageDelta)
                            .SetMessage(config().failAttackMessage)
                            .SetIcon(nullptr)
                            .SetDuration(kFailMessageDuration);
    // Clearing the reference on hide is what lets the next message appear.
    _messageViewModel->onHide.Once(this, [this] { _messageViewModel = nullptr; });
}

void PlayerEatAnimation::OnEat(BaseCombatCharacter&) {
    const ValueBuffData& buff = config().playerEatBuff;
    // The buff goes on the movement's speed, with duration and modifier both taken from config.
    modules().GetModule<PlayerView>()->movement().speed().buffModule().ApplyBuff(this, buff.duration,
                                                                                 buff.GetModifier());
}

void PlayerEatAnimation::Vibrate() const {
    // The haptic module may be absent, and then nothing is felt.
    if (_haptic) {
        _haptic->LightImpact();
    }
}

}  // namespace minnow
