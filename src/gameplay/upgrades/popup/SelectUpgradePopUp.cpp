/*
 * Runs the offer of upgrades from intro to pick. StartRotate pops the parts in and then calls
 * Rotate, which draws a rarity and starts a reel for each card that gets a config. OnReelStopped
 * counts the reels down, and the last one leads to OnRotationEnded, which Skip can reach early. A
 * _spinningReels above 0 means that a spin is running, and _selectionEnded gates the picks.
 * Interrupt is the common way back to idle, before a new start, on a pick and on hiding.
 */
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "gameplay/upgrades/RewardSelector.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"
#include "services/currencies/CurrencyDisplay.h"

namespace minnow {
namespace {

constexpr float kPopTime = 0.35f;  // seconds

Tween PopIn(Owner owner, Transform& part) {
    // Set while the sequence is being built, so a part stays invisible until its turn comes.
    part.setLocalScale(Vector3(0));
    return TweenScale(owner, part, 1, kPopTime).SetEase(Ease::OutBack);
}

}  // namespace

void SelectUpgradePopUp::Describe(Fields<SelectUpgradePopUp>& fields) {
    fields.Extends<BasePopup>();
    fields.Data("_raritySelector", &SelectUpgradePopUp::_raritySelector);
    fields.Data("_title", &SelectUpgradePopUp::_title);
    fields.Data("_select", &SelectUpgradePopUp::_select);
    fields.Data("_skipButton", &SelectUpgradePopUp::_skipButton);
    fields.Data("_rerollButton", &SelectUpgradePopUp::_rerollButton);
    fields.Data("_upgradeViews", &SelectUpgradePopUp::_upgradeViews).NotEmpty();
    fields.Data("_slowDownTime", &SelectUpgradePopUp::_slowDownTime).AtLeast(0);
    fields.Data("_stopRollsInterval", &SelectUpgradePopUp::_stopRollsInterval).AtLeast(0);
    fields.Inject(&SelectUpgradePopUp::_currencyDisplay).Optional();
}

void SelectUpgradePopUp::OnCreate() {
    _skipButton->onClick.AddListener(this, &SelectUpgradePopUp::Skip);
    for (const Ref<SelectableUpgradeView>& card : _upgradeViews) {
        card->onSelect.On(this, &SelectUpgradePopUp::OnSelect);
    }
}

void SelectUpgradePopUp::OnFirstFrame() {
    for (const Ref<SelectableUpgradeView>& card : _upgradeViews) {
        card->SpawnItems(SelectUpgradeSettings::data()->selectableUpgradeConfigsGroup->items);
    }
}

void SelectUpgradePopUp::OnHideComplete() {
    if (_currencyDisplay) {
        _currencyDisplay->ReturnSortOrder(this);
    }
}

void SelectUpgradePopUp::StartRotate() {
    Interrupt();
    if (_currencyDisplay) {
        // The veil stays, and the amount has just paid for a reroll: it fades under it rather than blink out.
        _currencyDisplay->SinkSortOrder(this);
    }

    const Sequence intro = StartSequence(this).SetUnscaled();
    intro.Append(PopIn(this, _title->transform()))
        .Append(PopIn(this, _select->transform()))
        .AppendInterval(0);
    // The cards join the empty interval appended above, so they pop in together after _select
    // rather than along with it.
    for (const Ref<SelectableUpgradeView>& card : _upgradeViews) {
        card->object().SetActive(true);
        card->SetPreRotate();
        intro.Join(PopIn(this, card->transform()));
    }
    _intro = intro.OnComplete([this] { Rotate(); });
}

void SelectUpgradePopUp::Rotate() {
    if (_intro.active()) {
        _intro.Complete();  // which comes back here
        return;
    }
    Interrupt();
    _raritySelector->ResetRandom();
    const Rarity rarity = _raritySelector->GetRandomRarity();
    // Stops are staggered: with a rotation time of 2 s and an interval of 0.5 s, three cards turn
    // at full speed for 2, 2.5 and 3 s. A card without a config is switched off and adds no
    // interval.
    float duration = _raritySelector->GetRotationTime(rarity);
    for (const Ref<SelectableUpgradeView>& card : _upgradeViews) {
        const Ref<SelectableUpgradeConfig> config = _raritySelector->GetNearestReward(rarity);
        card->object().SetActive(static_cast<bool>(config));
        if (config) {
            ++_spinningReels;
            card->RotateToConfig(config, duration, _slowDownTime, [this] { OnReelStopped(); });
            duration += _stopRollsInterval;
        }
    }
    // Nothing was found to offer. Interrupt has left _selectionEnded true, so picks stay refused
    // while the popup hides.
    if (_spinningReels == 0) {
        Hide();
        return;
    }
    _selectionEnded = false;
    _skipButton->object().SetActive(true);
    onRotateStart.Dispatch();
}

void SelectUpgradePopUp::OnReelStopped() {
    if (--_spinningReels == 0) {
        OnRotationEnded(false);
    }
}

void SelectUpgradePopUp::Skip() {
    if (_spinningReels > 0) {
        OnRotationEnded(true);
    }
}

void SelectUpgradePopUp::OnRotationEnded(bool kill) {
    // Zeroed first, because a killed reel does not call back, and a second Skip must find nothing
    // to do.
    _spinningReels = 0;
    _skipButton->object().SetActive(false);
    _rerollButton->object().SetActive(true);
    for (const Ref<SelectableUpgradeView>& card : _upgradeViews) {
        if (card->object().activeSelf()) {
            card->OnRotationEnded(kill);
        }
    }
    if (_currencyDisplay) {
        _currencyDisplay->OverrideSortOrder(this);
    }
    onRotateEnd.Dispatch();
}

void SelectUpgradePopUp::Interrupt() {
    _intro.Kill();
    // Skip comes before the lines below because OnRotationEnded shows the reroll button, which has
    // to end up hidden here.
    Skip();
    _selectionEnded = true;
    _skipButton->object().SetActive(false);
    _rerollButton->object().SetActive(false);
}

void SelectUpgradePopUp::OnSelect(Ref<SelectableUpgradeView> view, Ref<SelectableUpgradeConfig> config) {
    if (_selectionEnded) {
        return;
    }
    // Sets _selectionEnded before the signals go out, so a second pick made from a listener is
    // ignored.
    Interrupt();
    _raritySelector->Select(*config);
    onSelect.Dispatch(config);
    onSelectView.Dispatch(view, config);
    Hide();
}

}  // namespace minnow
