#include "playtest/record/Scorer.h"

#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/gates/BossFightTrigger.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/levels/stages/LevelStage.h"
#include "flow/tutorial/LevelTutorial.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

Try NewTry() {
    Try entry;
    entry.scene = Scenes::current().activeName();
    if (See<LevelTutorial>()) {
        entry.kind = Try::Kind::Tutorial;
    } else if (See<LevelStage>()) {
        // The stage has selected the level already, so asking changes nothing.
        LevelManager& levels = *LevelManager::instance();
        entry.stage = levels.GetAndSelectCurrentLevel().stage + 1;
        entry.kind = levels.GetLevelIndex() < std::ssize(levels.mainLevelConfigs()) ? Try::Kind::Main
                                                                                    : Try::Kind::Loop;
    }
    return entry;
}

/// One for each milestone of the experience bar that has been passed, its end included.
int OffersEarned(const PlayerLevelModule& growth) {
    int offers = growth.currentAmount() * growth.milestones() / growth.currentTarget();
    for (int level = 2; level <= growth.level(); ++level) {
        offers += std::max(1, growth.config().GetLevel(level).milestones);
    }
    return offers;
}

}  // namespace

void Scorer::Update(float frameTime) {
    if (!_player) {
        if (const Ref<PlayerView> player = See<PlayerView>()) {
            Begin(*player);
        }
    } else if (!_decided && !IsLoading()) {
        Try& entry = _tries.back();
        const HealthModule& health = _player->healthModule();
        entry.seconds += frameTime;
        entry.secondsInControl += IsPaused() ? 0 : frameTime;
        entry.level = _player->level();
        entry.offersEarned = OffersEarned(_player->levelModule());
        entry.lowestHealth = std::min(entry.lowestHealth, health.ShareOfMaximum(health.amount()));
    }
}

void Scorer::Begin(PlayerView& player) {
    _player = player;
    _decided = false;
    _tries.push_back(NewTry());

    player.healthModule().onDie.On(this, [this] { End(false); });
    player.damageModule().onApplyDamage.On(this, [this] { ++_tries.back().hitsTaken; });
    player.modules().GetModule<PlayerEatModule>()->onEat.Once(
        this, [this] { _tries.back().firstKill = _tries.back().secondsInControl; });
    if (const Ref<LevelCondition> condition = See<LevelCondition>()) {
        condition->onComplete.On(this, [this] { End(true); });
    }
    if (const Ref<SelectUpgradePopUp> popup = See<SelectUpgradePopUp>()) {
        popup->onSelect.On(this,
                           [this] { _tries.back().offerTimes.push_back(_tries.back().secondsInControl); });
    }
    for (const Ref<BossFightTrigger>& arena : SeeFixtures<BossFightTrigger>()) {
        arena->onComplete.On(this, [this] { _tries.back().bossStart = _tries.back().secondsInControl; });
    }
}

void Scorer::End(bool won) {
    Try& entry = _tries.back();
    (won ? entry.won : entry.died) = true;
    _decided = true;
}

}  // namespace minnow
