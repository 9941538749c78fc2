#pragma once

#include "gameplay/player/growth/UpgradeOfferPopup.h"
#include "gameplay/upgrades/popup/SelectableUpgradeView.h"

namespace minnow {

class RewardSelector;
class SoftCurrencyDisplay;

/// The choice of an upgrade: the cards pop in, spin, and wait for a tap. It only announces the pick.
class SelectUpgradePopUp final : public UpgradeOfferPopup {
public:
    static void Describe(Fields<SelectUpgradePopUp>& fields);

    /// A card with nothing to offer is inactive.
    const std::vector<Ref<SelectableUpgradeView>>& upgradeViews() const { return _upgradeViews; }
    Ref<SoftCurrencyDisplay> currencyDisplay() const { return _currencyDisplay; }
    Button& skipButton() const { return *_skipButton; }
    Button& rerollButton() const { return *_rerollButton; }

    /// Plays the intro and then spins, in place of whatever was running.
    void StartRotate();
    /// Rolls a new offer and spins to it. With nothing left to offer, the popup closes.
    void Rotate();
    void Skip();
    /// Only the first pick of an offer counts.
    void OnSelect(Ref<SelectableUpgradeView> view, Ref<SelectableUpgradeConfig> config);

    TheSignal<Ref<SelectableUpgradeConfig>> onSelect;
    TheSignal<Ref<SelectableUpgradeView>, Ref<SelectableUpgradeConfig>> onSelectView;  // after `onSelect`
    TheSignal<> onRotateStart;
    TheSignal<> onRotateEnd;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShowStart() override { StartRotate(); }
    void OnHideStart() override { Interrupt(); }
    void OnHideComplete() override;

    void OnReelStopped();
    void OnRotationEnded(bool kill);
    /// Ends the intro or the spin, and withdraws the offer.
    void Interrupt();

    Ref<RewardSelector> _raritySelector;
    Ref<Object> _title;
    Ref<Object> _select;  // the line beneath the title
    Ref<Button> _skipButton;
    Ref<Button> _rerollButton;
    std::vector<Ref<SelectableUpgradeView>> _upgradeViews;
    float _slowDownTime = 0.5f;       // seconds
    float _stopRollsInterval = 0.5f;  // seconds from one card's stop to the next
    Ref<SoftCurrencyDisplay> _currencyDisplay;

    Tween _intro;
    int _spinningReels = 0;
    bool _selectionEnded = true;
};

}  // namespace minnow
