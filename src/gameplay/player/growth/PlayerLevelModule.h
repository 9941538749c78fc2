#pragma once

#include "core/injection/InjectableMono.h"
#include "core/modules/IModulesUser.h"
#include "core/values/ModifiedValue.h"
#include "gameplay/player/growth/PlayerLevelsConfig.h"

namespace minnow {

class BaseCombatCharacter;
class BasePopup;
class PlayerAttackConfig;

/// Turns meals into experience, experience into levels, and both into offers of an upgrade.
class PlayerLevelModule final : public InjectableMono, public ILocalModule, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerLevelModule>& fields);

    int level() const { return _currentLevel; }
    /// The experience gathered towards the next level, and what that level costs.
    int currentAmount() const { return static_cast<int>(_currentXp); }
    int currentTarget() const { return GetNextLevel().xpCost; }
    int milestones() const { return GetNextLevel().milestones; }

    // The level table's totals.
    float speed() const { return config().GetTotalSpeedBuff(level()); }
    float damage() const { return config().GetTotalDamage(level()); }
    float scale() const { return config().GetTotalScale(level()); }
    float cameraDistance() const { return config().GetTotalCameraDistance(level()); }

    const PlayerLevelsConfig& config() const;
    const PlayerLevelBuffConfig& GetFirstLevel() const { return config().GetLevel(1); }
    const PlayerLevelBuffConfig& GetCurrentLevel() const { return config().GetLevel(level()); }
    const PlayerLevelBuffConfig& GetNextLevel() const { return config().GetLevel(level() + 1); }
    int GetCurrentLevelNum() const { return level(); }
    /// Empty in a scene that offers no upgrades.
    Ref<BasePopup> GetUpgradesPopup() const;
    /// While an offer that was earned has not yet opened, and is not refused.
    bool isOfferDue() const { return _owedOffers > 0 && !RefusesOffers(); }

    void OnEat(Ref<BaseCombatCharacter> character);
    /// Surplus experience is lost.
    void LevelUp();

    ModifiedValue<float> xpModifier;
    TheSignal<int> onXpClaim;  // what one meal paid
    TheSignal<> onLevelUp;

private:
    struct LevelMilestone {
        void Claim() { claimed = true; }

        float targetProgress = 0;  // a share of the bar
        bool claimed = false;
    };

    void InjectAwake() override { _levelMilesStones = GetCurrentMilestones(); }
    Listeners GetListeners() override;
    std::vector<LevelMilestone> GetCurrentMilestones() const;
    /// An offer is owed from the moment it is earned until the popup opens, whoever opens it: a gate that
    /// lets the popup go shows the offer of the level that opened it. A dead player's offers are refused.
    void OweOffer();
    bool RefusesOffers() const;
    /// Opens the popup for an owed offer, unless it is open, held shut, or a level-up is having its moment.
    void OfferOwed();
    void OnOfferOpened();
    /// Not inside the popup's own announcement, which its other listeners still hear as a closing.
    void OfferOwedLater();

    Ref<PlayerAttackConfig> _levelXpReward;
    float _showPerksPopupDelay = 0;  // seconds of real time after a level-up

    float _currentXp = 0;
    int _currentLevel = 1;
    int _owedOffers = 0;
    int _offersAwaitingLevelUp = 0;  // of those owed, the ones whose level-up is still having its moment
    std::vector<LevelMilestone> _levelMilesStones;
};

}  // namespace minnow
