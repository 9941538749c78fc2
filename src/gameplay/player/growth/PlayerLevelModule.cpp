/*
 * Counts experience and levels, and keeps account of the upgrade offers they earn. OnEat adds
 * experience, may claim a milestone and may call LevelUp; both owe an offer, and OfferOwed opens
 * the popup when nothing stands in the way. Opening it pays off one offer, and closing it asks for
 * the next. _offersAwaitingLevelUp is the part of _owedOffers still under the level-up delay, so
 * it must never exceed _owedOffers.
 */
#include "gameplay/player/growth/PlayerLevelModule.h"

#include "core/maths/NumberExtensions.h"
#include "core/modules/SceneModulesContainer.h"
#include "engine/tween/Tween.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/growth/PlayerAttackConfig.h"
#include "gameplay/player/growth/UpgradeOfferPopup.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void PlayerLevelModule::Describe(Fields<PlayerLevelModule>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_levelXpReward", &PlayerLevelModule::_levelXpReward);
    fields.Data("_showPerksPopupDelay", &PlayerLevelModule::_showPerksPopupDelay).AtLeast(0);
}

const PlayerLevelsConfig& PlayerLevelModule::config() const {
    return modules().GetModule<PlayerView>()->levelsConfig();
}

Ref<BasePopup> PlayerLevelModule::GetUpgradesPopup() const {
    return SceneModulesContainer::GetModuleStatic<PopupStorage>()->Get<UpgradeOfferPopup>();
}

void PlayerLevelModule::OweOffer() {
    if (!RefusesOffers()) {
        ++_owedOffers;
        OfferOwed();
    }
}

bool PlayerLevelModule::RefusesOffers() const {
    return !GetUpgradesPopup() || modules().GetModule<PlayerView>()->isDead();
}

void PlayerLevelModule::OfferOwed() {
    if (RefusesOffers()) {
        // Both counts are cleared together, so offers earned before a death do not turn up later.
        _owedOffers = _offersAwaitingLevelUp = 0;
        return;
    }
    // A popup held shut waits for its holder, which shows it as it lets go: a gate that has opened. At the
    // end of the level it is held for good.
    BasePopup& popup = *GetUpgradesPopup();
    // With 2 owed and 1 awaiting, one offer is free to open now; with 1 and 1, the popup waits for
    // the delayed call in LevelUp.
    if (_owedOffers > _offersAwaitingLevelUp && popup.isHidden() && !popup.showBlocker.isBlocked()) {
        popup.Show();
    }
}

void PlayerLevelModule::OnOfferOpened() {
    if (_owedOffers > 0) {
        --_owedOffers;
        // A gate may open the popup during the delay. With 1 owed and 1 awaiting, both drop to 0,
        // and the delayed call then finds nothing to open.
        _offersAwaitingLevelUp = std::min(_offersAwaitingLevelUp, _owedOffers);
    }
}

void PlayerLevelModule::OfferOwedLater() {
    if (_owedOffers > 0) {
        DelayedCall(this, 0, [this] { OfferOwed(); }).SetUnscaled();
    }
}

IInjectable::Listeners PlayerLevelModule::GetListeners() {
    Listeners listeners{modules().GetModule<PlayerEatModule>()->onEat.On(this, &PlayerLevelModule::OnEat)};
    // Without a popup there are no offers to track, and only eating is listened to.
    if (const Ref<BasePopup> popup = GetUpgradesPopup()) {
        listeners.push_back(popup->showStarted.On(this, &PlayerLevelModule::OnOfferOpened));
        listeners.push_back(popup->hideCompleted.On(this, &PlayerLevelModule::OfferOwedLater));
    }
    return listeners;
}

std::vector<PlayerLevelModule::LevelMilestone> PlayerLevelModule::GetCurrentMilestones() const {
    std::vector<LevelMilestone> marks;
    float progress = 0;
    // Four milestones give marks at 0.25, 0.5 and 0.75. The last part has no mark, because it ends
    // in the level-up, which owes its own offer. Counts of 0 and 1 give no marks.
    for (int part = 1; part < milestones(); ++part) {
        progress += 1.0f / static_cast<float>(milestones());
        marks.push_back({progress});
    }
    return marks;
}

void PlayerLevelModule::OnEat(Ref<BaseCombatCharacter> character) {
    // A level 5 player eating a level 3 character looks up the row for a difference of 2.
    const int reward = _levelXpReward->GetReward(level() - character->level());
    const float xp = xpModifier.Calculate(static_cast<float>(reward));
    _currentXp += xp;
    // Listeners get a whole number, while _currentXp keeps the fraction.
    onXpClaim.Dispatch(ToInt(xp));

    const auto target = static_cast<float>(currentTarget());
    // Finds the first unclaimed mark reached: 55 of 100 is 0.55 and passes a mark at 0.5. One meal
    // claims at most one mark.
    const auto reached = std::ranges::find_if(_levelMilesStones, [&](const LevelMilestone& milestone) {
        return !milestone.claimed && milestone.targetProgress <= _currentXp / target;
    });
    // Milestones come before the level-up, which replaces the list that this iterator points into.
    if (reached != _levelMilesStones.end()) {
        reached->Claim();
        OweOffer();
    }
    if (_currentXp >= target) {
        LevelUp();
    }
}

void PlayerLevelModule::LevelUp() {
    if (!RefusesOffers()) {
        ++_owedOffers;
        ++_offersAwaitingLevelUp;
        DelayedCall(this, _showPerksPopupDelay, [this] {
            // The count may already have been lowered by an early opening or cleared by a refusal,
            // so it is held at 0.
            _offersAwaitingLevelUp = std::max(_offersAwaitingLevelUp - 1, 0);
            OfferOwed();
        }).SetUnscaled();
    }
    _currentXp = 0;
    // The level rises before the buffs are read, since speed() and GetCurrentLevel() depend on it.
    ++_currentLevel;

    PlayerView& player = *modules().GetModule<PlayerView>();
    // speed() is the total over the rows up to this level, whereas healthBuff below is this row's
    // share alone.
    player.movement().speed().AddModifier(this, FloatModifier(speed(), NumericAction::Add));
    const float health = GetCurrentLevel().healthBuff;
    player.healthModule().maxHealthModifier.AddModifier(this, FloatModifier(health, NumericAction::Add), "",
                                                        false);
    // The maximum is raised first, so the heal meets the new limit. A row worth 20 heals 40.
    player.healthModule().Heal(2 * health);

    // The marks now belong to the next level's bar. Listeners are told last, when level, buffs and
    // marks are all up to date.
    _levelMilesStones = GetCurrentMilestones();
    onLevelUp.Dispatch();
}

}  // namespace minnow
