/*
 * Runs one selection at a time: it stops the clock, shows the popup, and restarts the clock a
 * moment after the popup has hidden. _isSelectingItem is set for that whole span, and calls made
 * within it wait for onSelectingEnded.
 */
#include "gameplay/upgrades/SelectUpgradesManager.h"

#include "engine/scene/Time.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "services/popups/PopupStorage.h"

namespace minnow {
namespace {

constexpr float kRestartDelay = 0.5f;  // seconds of real time

}  // namespace

void SelectUpgradesManager::Describe(Fields<SelectUpgradesManager>& fields) {
    fields.Extends<InjectableMono>();
    fields.Inject(&SelectUpgradesManager::_popupStorage);
}

void SelectUpgradesManager::SelectUpgrade() {
    if (_isSelectingItem) {
        // The waiting call starts again from the top, so it waits once more if another has got in
        // first.
        onSelectingEnded.Once(this, &SelectUpgradesManager::SelectUpgrade);
        return;
    }
    _isSelectingItem = true;
    Time::setTimeScale(0);
    _popUp = _popupStorage->Get<SelectUpgradePopUp>();
    // The time scale is 0 by now, and tweens on game time would stand still.
    _popUp->isIndependentTweensUpdate = true;
    _popUp->Show();
    _popUp->onSelect.Once(this, &SelectUpgradesManager::ApplyUpgrade, true);
    // Not from the pick: a popup with nothing to offer closes without one.
    _popUp->hideCompleted.Once(this, &SelectUpgradesManager::OnPopupHidden);
}

void SelectUpgradesManager::ApplyUpgrade(Ref<SelectableUpgradeConfig>) {
    _popUp->Hide();
}

void SelectUpgradesManager::OnPopupHidden() {
    // Unscaled, as a delay in game time would never end while the clock is stopped.
    DelayedCall(this, kRestartDelay, [this] {
        Time::setTimeScale(1);
        // Cleared before the dispatch, or waiting calls would find it set and only queue up again.
        _isSelectingItem = false;
        onSelectingEnded.Dispatch();
    }).SetUnscaled();
}

}  // namespace minnow
