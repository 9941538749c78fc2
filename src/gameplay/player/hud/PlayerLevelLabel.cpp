/*
 * Keeps the level text current and punches it on signals from the level module. Injection writes
 * the number first, and its completion then runs the level-up path once, so the label also leaps
 * at the start without a level gained.
 */
#include "gameplay/player/hud/PlayerLevelLabel.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/effects/configs/PunchConfig.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {

void PlayerLevelLabel::Describe(Fields<PlayerLevelLabel>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_levelText", &PlayerLevelLabel::_levelText);
    fields.Data("_xpClaimPunch", &PlayerLevelLabel::_xpClaimPunch);
    fields.Data("_levelUpPunch", &PlayerLevelLabel::_levelUpPunch);
    fields.Inject(&PlayerLevelLabel::_playerView);
    fields.Inject(&PlayerLevelLabel::_puncher);
}

IInjectable::Listeners PlayerLevelLabel::GetListeners() {
    PlayerLevelModule& levels = _playerView->levelModule();
    return {levels.onXpClaim.On(this, &PlayerLevelLabel::OnXpClaim),
            levels.onLevelUp.On(this, &PlayerLevelLabel::OnLevelUp)};
}

void PlayerLevelLabel::WriteLevel() {
    _levelText->setText(std::to_string(_playerView->level()));
}

void PlayerLevelLabel::OnXpClaim() {
    // The last punch is taken off before the next begins, so meals in quick succession do not pile
    // up on the text.
    _puncher->Remove(_punchModel);
    _punchModel = _puncher->Punch(_levelText->transform(), *_xpClaimPunch);
}

void PlayerLevelLabel::OnLevelUp() {
    WriteLevel();
    // This one moves the whole label, while a claim moves just the text inside it.
    _puncher->Punch(transform(), *_levelUpPunch);
}

}  // namespace minnow
