/*
 * Finds the one thing worth tapping now, by going through open popups, the menu, tutorial masks
 * and the notice of new fishes in that order. The first of these to yield something reachable
 * wins, and the rest wait for a later call. A careful chooser weighs upgrade cards and saves up
 * for talents, while a careless one takes what comes first. The talent price seen in the menu is
 * remembered, because it decides how a later level end is answered.
 */
#include "playtest/bots/Chooser.h"

#include "core/scenes/SceneChangeButton.h"
#include "engine/ui/Button.h"
#include "flow/levels/ending/LevelEndPopup.h"
#include "flow/levels/ending/RestartLevelButton.h"
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"
#include "flow/menu/LevelSelectButton.h"
#include "flow/menu/MenuTabPopup.h"
#include "flow/talents/DrawTalentButton.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"
#include "gameplay/upgrades/executors/BiteExecutors.h"
#include "gameplay/upgrades/executors/CompositeUpgradeExecutor.h"
#include "gameplay/upgrades/executors/DefenceExecutors.h"
#include "gameplay/upgrades/executors/HealthExecutors.h"
#include "gameplay/upgrades/executors/UnlockExecutors.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "playtest/Sight.h"
#include "playtest/bots/Thumb.h"
#include "services/popups/ClosePopupButton.h"

namespace minnow {
namespace {

/// The first button within reach that belongs to a `Role` beneath `root`.
template <class Role>
Ref<Button> ButtonOf(const Object& root) {
    // A button out of reach does not end the search; the next `Role` gets its turn.
    for (const Ref<Role>& role : root.GetComponentsInChildren<Role>()) {
        const Ref<Button> button = role->template GetComponentInChildren<Button>();
        if (button && Thumb::CanReach(*button)) {
            return button;
        }
    }
    return nullptr;
}

/// Empty for a popup that is no page of the menu.
Ref<MenuTabPopup> TabOf(const BasePopup& page) {
    for (const Ref<MenuTabPopup>& tab : SeeFixtures<MenuTabPopup>()) {
        if (tab->popupName() == page.id()) {
            return tab;
        }
    }
    return nullptr;
}

// True if the upgrade's executor is of at least one of the listed types.
template <class... Executors>
bool IsAnyOf(const SelectableUpgradeConfig& upgrade) {
    return (static_cast<bool>(upgrade.executor.As<Executors>()) || ...);
}

/// A sensible player's taste: a cure when hurt, then more ways to deal damage, then more ways to take it.
int Appeal(const SelectableUpgradeConfig& upgrade) {
    const HealthModule& health = See<PlayerView>()->healthModule();
    // At 40% health a cure scores 3 and beats everything; at 80% it scores -1 and loses even to
    // upgrades of no known kind, which score 0.
    if (IsAnyOf<HealUpgradeExecutor>(upgrade)) {
        return health.ShareOfMaximum(health.amount()) < 0.5f ? 3 : -1;
    }
    if (IsAnyOf<AttackDamageUpgradeExecutor, AttackSpeedUpgradeExecutor, AdditionalBiteExecutor,
                NewSummonExecutorConfig, EnablePlayerAttackExecutor, CompositeUpgradeExecutor>(upgrade)) {
        return 2;
    }
    return IsAnyOf<HealthUpgradeExecutor, ShieldUpgradeExecutor, ReviveUpgradeExecutor>(upgrade) ? 1 : 0;
}

}  // namespace

Ref<Component> Chooser::Choose() {
    for (const Ref<BasePopup>& popup : OpenPopups()) {
        if (const Ref<Component> answer = Answer(popup)) {
            return answer;
        }
    }
    // An active menu tab is the sign that the menu is on screen. If the errand's button is out of
    // reach, the choice falls through to the masks.
    if (const Ref<Component> errand = See<MenuTabPopup>() ? ChooseInMenu() : nullptr) {
        return errand;
    }
    // A mask either takes any tap or has its middle over what it wants tapped.
    if (const std::vector<Ref<TutorialMask>> masks = ShownMasks(); !masks.empty()) {
        return masks.back();
    }
    const Ref<FishTutorialPopupTrigger> newFishes = See<FishTutorialPopupTrigger>();
    return _careful && newFishes ? ButtonOf<Button>(newFishes->object()) : nullptr;
}

Ref<Component> Chooser::Answer(Ref<BasePopup> popup) const {
    // Menu pages are popups too, but answering them here would close them or press a random
    // button. They are left to `ChooseInMenu`.
    if (TabOf(*popup)) {
        return nullptr;
    }
    if (const Ref<SelectUpgradePopUp> offer = popup.As<SelectUpgradePopUp>()) {
        return PickCard(*offer);
    }
    const Object& root = popup->object();
    if (popup.As<LevelEndPopup>()) {
        // The price is infinite until the menu has been seen, so the first level ends always
        // prefer a retry. Later, with 120 coins and a price of 100, a careful bot takes the scene
        // change button instead.
        const bool wantsTalent = _careful && static_cast<float>(Coins()) >= _drawPrice;
        const Ref<Button> retry = wantsTalent ? nullptr : ButtonOf<RestartLevelButton>(root);
        return retry ? retry : ButtonOf<SceneChangeButton>(root);
    }
    const Ref<Button> close = ButtonOf<ClosePopupButton>(root);
    return close ? close : ButtonOf<Button>(root);
}

Ref<Component> Chooser::PickCard(const SelectUpgradePopUp& popup) const {
    Ref<SelectableUpgradeView> best;
    for (const Ref<SelectableUpgradeView>& card : popup.upgradeViews()) {
        // A careless bot keeps the first card within reach. For a careful one only a strictly
        // higher appeal replaces the best, so appeals of 1, 2 and 2 give the second card.
        if (Thumb::CanReach(card->button()) &&
            (!best || (_careful && Appeal(*card->config()) > Appeal(*best->config())))) {
            best = card;
        }
    }
    return best ? Ref<Component>(best->button()) : nullptr;
}

Ref<Component> Chooser::ChooseInMenu() {
    const Object& menu = Scenes::current().sceneStage();
    // The search includes inactive objects, since the button may sit on a page that is not
    // showing.
    const Ref<DrawTalentButton> draw = menu.GetComponentInChildren<DrawTalentButton>(true);
    _drawPrice = draw->GetPrice();
    const Ref<Component> errand = _careful && draw->CanDraw()
                                      ? Ref<Component>(draw)
                                      : Ref<Component>(menu.GetComponentInChildren<LevelSelectButton>(true));
    const BasePopup& page = *errand->GetComponentInParent<BasePopup>(true);
    // This takes two taps when the errand is on a hidden page: first the page's tab, then, once
    // the page shows, the errand itself. Both errands must therefore lie beneath a popup, and a
    // hidden page needs an active tab.
    return ButtonOf<Button>(page.isHidden() ? TabOf(page)->object() : errand->object());
}

}  // namespace minnow
