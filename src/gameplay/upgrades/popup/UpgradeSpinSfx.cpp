/*
 * Plays the popup's sounds: one on showing, one for a rarity step, one for a card revealed without
 * a skip, and ticks during the spin. The ticks come from a coroutine that lasts _spinDuration
 * unless onRotateEnd stops it sooner; it keeps its own clock and does not follow the reels.
 */
#include "gameplay/upgrades/popup/UpgradeSpinSfx.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "services/sounds/SoundPool.h"

namespace minnow {

void UpgradeSpinSfx::Describe(Fields<UpgradeSpinSfx>& fields) {
    fields.Data("_showSound", &UpgradeSpinSfx::_showSound);
    fields.Data("_upgradePopUp", &UpgradeSpinSfx::_upgradePopUp);
    fields.Data("_upgradeRowSound", &UpgradeSpinSfx::_upgradeRowSound);
    fields.Data("_itemSpinCompleteSound", &UpgradeSpinSfx::_itemSpinCompleteSound);
    fields.Data("_spinSound", &UpgradeSpinSfx::_spinSound);
    fields.Data("_tickInterval", &UpgradeSpinSfx::_tickInterval).Above(0);
    fields.Data("_spinDuration", &UpgradeSpinSfx::_spinDuration).AtLeast(0);
    fields.Data("_spinSpeedCurve", &UpgradeSpinSfx::_spinSpeedCurve);
}

void UpgradeSpinSfx::OnEnable() {
    _showSound->Play();
    _upgradePopUp->onRotateStart.WhileEnabled(this, &UpgradeSpinSfx::StartSpin);
    _upgradePopUp->onRotateEnd.WhileEnabled(this, [this] { _spin.Stop(); });
    for (const Ref<SelectableUpgradeView>& card : _upgradePopUp->upgradeViews()) {
        card->rotator().onRarityUpgrade.WhileEnabled(this, [this] { _upgradeRowSound->PlaySound(); });
        card->rotator().onComplete.WhileEnabled(this, [this] { _itemSpinCompleteSound->PlaySound(); });
    }
}

void UpgradeSpinSfx::StartSpin() {
    // A start during a running spin keeps the current ticks instead of laying a second set over
    // them.
    if (!_spin.active()) {
        _spin = StartRoutine(this, Spin());
    }
}

Routine UpgradeSpinSfx::Spin() {
    _spinSound->PlaySound();
    float tick = 0;
    // A duration of 0 skips the loop, so the division below is not reached.
    for (float elapsed = 0; elapsed < _spinDuration;) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
        // The curve sets the pace: with an interval of 0.1 and frames of 0.03 s, a value of 1
        // ticks on the 4th frame (0.12) and a value of 2 on the 2nd.
        tick += _spinSpeedCurve.Evaluate(elapsed / _spinDuration) * Time::deltaTime();
        if (tick >= _tickInterval) {
            tick = 0;
            _spinSound->PlaySound();
        }
    }
}

}  // namespace minnow
