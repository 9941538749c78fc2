/*
 * Two endings lead to one reaction here: the level condition's completion and the player's death
 * both call Block, which works on the BasePopup of the same object. Both subscriptions hold only
 * while this component is enabled.
 */
#include "flow/levels/ending/LevelCompletePopupBlocker.h"

#include "flow/levels/ending/LevelCondition.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "services/popups/BasePopup.h"

namespace minnow {

void LevelCompletePopupBlocker::Describe(Fields<LevelCompletePopupBlocker>& fields) {
    fields.Bind(&LevelCompletePopupBlocker::_levelCondition);
    fields.Bind(&LevelCompletePopupBlocker::_playerView);
    fields.Requires<BasePopup>();
}

void LevelCompletePopupBlocker::OnEnable() {
    _levelCondition->onComplete.WhileEnabled(this, &LevelCompletePopupBlocker::Block);
    _playerView->healthModule().onDie.WhileEnabled(this, &LevelCompletePopupBlocker::Block);
}

// The blocker goes on before the popup is hidden, so that no moment is left in which it is closed
// but free to open again. This class never takes the blocker off.
void LevelCompletePopupBlocker::Block() {
    BasePopup& popup = *GetComponent<BasePopup>();
    popup.showBlocker.Add(this);
    popup.Hide();
}

}  // namespace minnow
