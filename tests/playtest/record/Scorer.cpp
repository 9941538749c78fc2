/*
 * Splits a run of the game into tries and fills in one entry for each. Update polls after each
 * frame: without a player it settles the last try and waits for the next player; with one it adds
 * up time, level, offers and lowest health. Begin opens the entry and subscribes to the game's
 * events, whose handlers write to the newest entry. End stops the polling, but the player is still
 * held until its scene goes, so a decided level does not start a second try.
 */
#include "playtest/record/Scorer.h"

#include "engine/scene/RunScoped.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/gates/BossFightTrigger.h"
#include "flow/levels/gates/LevelObstacle.h"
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

/// Marks the world in which the last try began; a world that was started since has none.
struct TryUnderWay {
    bool began = false;
};

// A scene with neither a tutorial nor a stage leaves all but the scene's name at its default.
Try NewTry() {
    Try entry;
    entry.scene = Scenes::current().activeName();
    if (See<LevelTutorial>()) {
        entry.kind = Try::Kind::Tutorial;
    } else if (See<LevelStage>()) {
        // The stage has selected the level already, so asking changes nothing.
        LevelManager& levels = *LevelManager::instance();
        entry.stage = levels.GetAndSelectCurrentLevel().stage + 1;
        // The index runs on past the main levels: with 10 of them, 0 to 9 are Main and 10 is the
        // first Loop.
        entry.kind = levels.GetLevelIndex() < std::ssize(levels.mainLevelConfigs()) ? Try::Kind::Main
                                                                                    : Try::Kind::Loop;
    }
    return entry;
}

/// One for each milestone of the experience bar that has been passed, its end included.
int OffersEarned(const PlayerLevelModule& growth) {
    // With 7 of 10 on the bar and 3 milestones, 7 * 3 / 10 gives 2 passed. The loop adds the bars
    // already filled, at least one offer each even where the config lists no milestones.
    int offers = growth.currentAmount() * growth.milestones() / growth.currentTarget();
    for (int level = 2; level <= growth.level(); ++level) {
        offers += std::max(1, growth.config().GetLevel(level).milestones);
    }
    return offers;
}

}  // namespace

void Scorer::Update(float frameTime) {
    if (!_player) {
        if (!_decided && !_tries.empty()) {
            // A world started anew has lost the mark, which is a restart whatever its scene; in
            // the same world only the same scene is one.
            const bool isAgain =
                !RunScoped<TryUnderWay>().began || Scenes::current().activeName() == _tries.back().scene;
            End(isAgain ? Try::Ending::Restarted : Try::Ending::GaveUp);
        }
        if (const Ref<PlayerView> player = See<PlayerView>()) {
            Begin(*player);
        }
    } else if (!_decided && !IsLoading()) {
        Try& entry = _tries.back();
        const HealthModule& health = _player->healthModule();
        entry.seconds += frameTime;
        entry.secondsInControl += IsPaused() ? 0 : frameTime;
        entry.level = _player->level();
        // Goes before the sum, so that a gate that opens in this frame is already in it.
        CountGifts();
        entry.offersEarned = OffersEarned(_player->levelModule()) + _gifts;
        entry.lowestHealth = std::min(entry.lowestHealth, health.ShareOfMaximum(health.amount()));
    }
}

// A gate that opens before the player reaches its level brings an offer of its own, as the tutorial's does.
void Scorer::CountGifts() {
    for (const Ref<LevelObstacle>& gate : SeeFixtures<LevelObstacle>()) {
        // Each gate is judged once, when first seen opening, by the player's level at that moment;
        // it is remembered even if it brought nothing.
        if (gate->isOpening() && std::ranges::count(_openGates, gate) == 0) {
            _openGates.push_back(gate);
            _gifts += gate->showsUpgradePopup() && _player->level() < gate->targetLevel();
        }
    }
}

void Scorer::Begin(PlayerView& player) {
    _player = player;
    _decided = false;
    _openGates.clear();
    _gifts = 0;
    _tries.push_back(NewTry());
    RunScoped<TryUnderWay>().began = true;

    // The handlers look up the last entry when they fire, so they hold no reference that a growing
    // vector could invalidate.
    player.healthModule().onDie.On(this, [this] { End(Try::Ending::Died); });
    player.damageModule().onApplyDamage.On(this, [this] { ++_tries.back().hitsTaken; });
    if (const Ref<PlayerEatModule> mouth = SeeModule<PlayerEatModule>(player.modules())) {
        mouth->onEat.Once(this, [this] { _tries.back().firstKill = _tries.back().secondsInControl; });
    }
    if (const Ref<LevelCondition> condition = See<LevelCondition>()) {
        condition->onComplete.On(this, [this] { End(Try::Ending::Won); });
    }
    if (const Ref<SelectUpgradePopUp> popup = See<SelectUpgradePopUp>()) {
        popup->onSelect.On(this,
                           [this] { _tries.back().offerTimes.push_back(_tries.back().secondsInControl); });
    }
    for (const Ref<BossFightTrigger>& arena : SeeFixtures<BossFightTrigger>()) {
        arena->onComplete.On(this, [this] { _tries.back().bossStart = _tries.back().secondsInControl; });
    }
}

void Scorer::End(Try::Ending ending) {
    _tries.back().ended = ending;
    _decided = true;
}

}  // namespace minnow
