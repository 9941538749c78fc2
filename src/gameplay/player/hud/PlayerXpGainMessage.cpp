/*
 * Answers each claim of experience with a short text at the player's position, without an icon.
 */
#include "gameplay/player/hud/PlayerXpGainMessage.h"

#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {

void PlayerXpGainMessage::OnEnable() {
    modules().GetModule<PlayerView>()->levelModule().onXpClaim.WhileEnabled(this,
                                                                            &PlayerXpGainMessage::OnXpClaim);
}

void PlayerXpGainMessage::OnXpClaim(int xp) {
    // Read at the time of the claim and passed as a plain point, so the text is not tied to the
    // player's later movement.
    const Vector3 position = modules().GetModule<PlayerView>()->transform().position();
    modules().GetModule<UiMessagePresenter>()->GetMessageView(position).SetIcon(nullptr).SetMessage(
        fmt::format("+{} XP", xp));
}

}  // namespace minnow
