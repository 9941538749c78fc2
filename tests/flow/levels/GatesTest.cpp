/*
 * Plays gates, the upgrade offers they hold back and the boss arena in real levels, then checks
 * that the shipped levels hold enough food. CanSwimTo() reads from the navigation grid whether a
 * gate is still in the way. An opening gate holds the upgrade popup back through its showBlocker,
 * so the tests watch the order of water, blocker and popup. OffersOverTime() and KillWeakest()
 * play the game on where a test needs a longer run.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/Placement.h"
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"
#include "flow/levels/gates/BossFightTrigger.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "support/Finger.h"
#include "support/TestGame.h"

namespace minnow {

namespace {

// Both points are moved to their nearest walkable cell before their areas are compared, because a
// position in rock has no area of its own. The grid must have such a cell for each.
bool CanSwimTo(const TestGame& game, Vector3 point) {
    const Grid& grid = NavigationGrid::active()->grid();
    const auto areaNear = [&](Vector3 position) {
        return grid.AreaAt(*grid.NearestWalkable(OnPlane(position)));
    };
    return areaNear(game.player().transform().position()) == areaNear(point);
}

const Vector3 kBeyondFirstGate{0, 1, 17};

TEST(Gate, OpensAtItsLevelAndOnlyThenOffersThatLevelsUpgrade) {
    TestGame game;
    game.EnterLagoonWith("WreckGate: {components: {LevelObstacle: {_targetLevel: 2}}}");
    EXPECT_EQ(game.Get<Text>("WreckGate/Sign/Plate/Row/Level").text(), "2");
    EXPECT_FALSE(CanSwimTo(game, kBeyondFirstGate));

    game.player().levelModule().LevelUp();
    ASSERT_TRUE(game.AdvanceUntil([&] { return CanSwimTo(game, kBeyondFirstGate); }));
    // The water opens before the offer: at this moment the popup has not even started to show, and
    // 0.7 seconds later it is open.
    EXPECT_EQ(game.upgradePopup().showStarted.dispatchCount(), 0);
    game.Advance(0.7f);
    EXPECT_FALSE(game.upgradePopup().isHidden());

    // Opening a gate that is open already must neither close the offer nor block the popup again.
    game.player().levelModule().LevelUp();
    game.Get<LevelObstacle>("WreckGate").Open();
    EXPECT_FALSE(game.upgradePopup().isHidden());
    EXPECT_FALSE(game.upgradePopup().showBlocker.isBlocked());
}

/// Plays on for a while, closing whatever new fish is shown and turning down each offer as it opens, and
/// counts the offers.
int OffersOverTime(TestGame& game, float seconds) {
    auto& fishes = game.Get<BasePopup>("FishPopup");
    // Looks in every quarter of a second, so 12 seconds make 48 looks. Each look closes at most
    // one popup, and an offer is hidden without an upgrade being chosen.
    for (float time = 0; time < seconds; time += 0.25f) {
        game.Advance(0.25f);
        if (!fishes.isHidden() && game.Get("FishPopup/Content/Window/Continue").activeInHierarchy()) {
            Tap(game, "FishPopup/Content/Window/Continue");
        } else if (!game.upgradePopup().isHidden()) {
            game.upgradePopup().Hide();
        }
    }
    // The count runs from the start of the game and not of this call, so an offer that began
    // earlier is included.
    return game.upgradePopup().showStarted.dispatchCount();
}

TEST(Gate, OpenedByALevelUpBringsThatLevelsOneOfferWhateverItHasToPlay) {
    for (const std::string gate : {
             "WreckGate: {components: {LevelObstacle: {_targetLevel: 2, _show: true}}}",  // nothing to play
             "WreckGate: {components: {LevelObstacle: {_targetLevel: 2}}}",               // its bars go down
             "BossGate: {components: {LevelObstacle: {_targetLevel: 2}}}",  // and a boss is shown
         }) {
        SCOPED_TRACE(gate);
        TestGame game;
        game.EnterLagoonWith(gate);
        game.player().levelModule().LevelUp();
        EXPECT_EQ(OffersOverTime(game, 12), 1);
        EXPECT_FALSE(game.player().levelModule().isOfferDue());
    }
}

TEST(Gate, KeepsTheOffersEarnedWhileItOpensAndShowsThemOneAfterAnother) {
    TestGame game;
    game.EnterLagoonWith("WreckGate: {components: {LevelObstacle: {_targetLevel: 2}}}");
    PlayerLevelModule& levels = game.player().levelModule();
    levels.LevelUp();
    game.Advance(0.5f);
    ASSERT_TRUE(game.upgradePopup().showBlocker.isBlocked());
    // This level is earned while the first offer is still held back, so two offers are due and
    // neither may swallow the other.
    levels.LevelUp();
    EXPECT_EQ(OffersOverTime(game, 12), 2);
}

TEST(Offer, ThatFallsDueWhileANewFishIsShownOpensOnce) {
    TestGame game{"lagoon"};
    game.player().levelModule().LevelUp();
    game.Advance(0.2f);
    game.First<FishTutorialPopupTrigger>().Trigger(
        *Assets::current().Find<CharacterConfig>("data/fishes/sprat"));
    game.Advance(2);
    EXPECT_EQ(OffersOverTime(game, 6), 1);
}

TEST(Gate, ShowsItsLevelAboveTheBarOfAPlayerPressedAgainstIt) {
    TestGame game{"lagoon"};
    game.Advance(3);
    const auto onScreen = [&](const std::string& path) {
        const Transform& transform = game.Get(path).transform();
        return *Placement::Of(transform).Around(RectOf(transform));
    };
    // Each gate as the player meets it at the most, one level short of opening it.
    for (const std::string gate : {"WreckGate", "GardenGate"}) {
        // Stops one short of the target: for a target of 2 a player at level 1 gains nothing here.
        // An offer that comes up on the way is taken by its first view, so that it does not stay
        // open for the next level.
        while (game.player().levelModule().level() < game.Get<LevelObstacle>(gate).targetLevel() - 1) {
            game.player().levelModule().LevelUp();
            game.Advance(2);
            const auto& offer = game.First<SelectUpgradePopUp>();
            if (!offer.isHidden()) {
                Tap(game, ScreenPointOf(offer.upgradeViews().front()->transform()));
            }
            game.Advance(2);
        }
        // As near as the bars let its body come.
        game.player().transform().setPosition(game.Get(gate).transform().position() + Vector3(0, 1, -0.9f));
        game.Advance(1);
        for (const std::string bar : {"Health", "Health/Icon", "Shield/Icon"}) {
            const Rect shared =
                onScreen(gate + "/Sign/Plate").Overlap(onScreen("Player/Overhead/Vitals/" + bar));
            // A shared rectangle with either side at 0 has no area, so edges that merely touch are
            // allowed.
            EXPECT_EQ(shared.size.x * shared.size.y, 0) << gate << ", " << bar;
        }
    }
}

TEST(Gate, WithNothingToPlayOpensAtOnce) {
    // The player starts at level 1, so the target is met on entering, and `_show: true` leaves the
    // gate nothing to play.
    TestGame game;
    game.EnterLagoonWith("WreckGate: {components: {LevelObstacle: {_targetLevel: 1, _show: true}}}");
    EXPECT_TRUE(CanSwimTo(game, kBeyondFirstGate));
    EXPECT_FALSE(game.upgradePopup().showBlocker.isBlocked());
}

TEST(Gate, PresentsItsBossBeforeTheUpgradeButOnlyTheFirstTime) {
    TestGame game{"lagoon"};
    game.Get<LevelObstacle>("BossGate").Open();
    game.Advance(5);
    EXPECT_FALSE(game.Get<BasePopup>("FishPopup").isHidden());
    EXPECT_TRUE(game.upgradePopup().isHidden());
    Tap(game, "FishPopup/Content/Window/Continue");
    game.Advance(0.4f);
    EXPECT_FALSE(game.upgradePopup().isHidden());

    // The same game enters the level again, so the boss counts as seen and the offer comes without
    // it.
    game.Enter("lagoon");
    game.Get<LevelObstacle>("BossGate").Open();
    game.Advance(5);
    EXPECT_TRUE(game.Get<BasePopup>("FishPopup").isHidden());
    EXPECT_FALSE(game.upgradePopup().isHidden());
}

TEST(BossArena, StartsOneFightWhoseBarAndMusicFollowTheBoss) {
    TestGame game{"lagoon"};
    const auto& arena = game.First<BossFightTrigger>();
    const auto& music = game.Get<AudioSource>("Targets/Arena/Music");
    game.Advance(2);
    EXPECT_FALSE(music.isPlaying());
    // The player goes in, back and in again. The second entry must not start another fight, so
    // onComplete stays at one dispatch.
    for (const float z : {71.0f, 60.0f, 71.0f}) {
        game.player().transform().setPosition({-1, 1, z});
        game.Advance(1.2f);
    }
    EXPECT_EQ(arena.onComplete.dispatchCount(), 1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(game.Get<Text>("BossBar/Safe/Content/Face/Boss/Name").text(), "King Gulp");

    HealthModule& health = arena.boss().healthModule();
    health.setAmount(health.maxHealthAmount() / 4);
    game.Advance(1);
    EXPECT_NEAR(game.Get<Slider>("BossBar/Safe/Content/Face/Boss").value(), 0.25f, 0.01f);
    health.setAmount(0);
    game.Advance(4);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(arena.boss().object().activeSelf());
}

/// Eats the weakest fish within reach, or with `wasted` lets it die uneaten. False when none is left.
bool KillWeakest(TestGame& game, bool wasted) {
    Ref<CharacterView> weakest;
    for (const auto& fish : game.Get("Fishes").GetComponentsInChildren<CharacterView>()) {
        // Only a live fish in water that the player can reach is considered, and the strict `<`
        // keeps the first among equals.
        if (!fish->isDead() && (!weakest || fish->level() < weakest->level()) &&
            CanSwimTo(game, fish->transform().position())) {
            weakest = fish;
        }
    }
    if (!weakest) {
        return false;
    }
    // Switched off so that the next search, which passes over inactive fish, does not come upon it
    // again.
    weakest->object().SetActive(false);
    weakest->Eat();
    if (!wasted) {
        game.player().levelModule().OnEat(weakest);
    }
    return true;
}

TEST(ShippedLevels, HoldEnoughFoodToReachEveryTargetEvenIfAThirdOfItIsWasted) {
    TestGame game;
    game.frameTime = 0.1f;
    std::vector<Ref<LevelConfig>> levels = game.levels().mainLevelConfigs();
    std::ranges::copy(game.levels().loopLevelConfigs(), std::back_inserter(levels));
    for (const Ref<LevelConfig>& level : levels) {
        SCOPED_TRACE(level->id);
        game.Enter(level->sceneConfig->sceneName);
        // Only the food is counted here: no fish may end the level first.
        game.player().damageModule().damageBlocker.Add("test");
        game.upgradePopup().showBlocker.Add("test");
        const auto gates = game.world().scenes().sceneStage().GetComponentsInChildren<LevelObstacle>();
        const auto closedGates = [&] { return std::ranges::count(gates, false, &LevelObstacle::isOpening); };
        // Kills go on until no gate is left closed. Every third one is wasted (3, 6, 9), so the
        // other two thirds must be enough. Running out of fish while a gate is closed is the
        // failure.
        for (int kills = 0, closed = static_cast<int>(closedGates()); closed > 0;) {
            ASSERT_TRUE(KillWeakest(game, ++kills % 3 == 0)) << "starved at level " << game.player().level();
            // The exchange stores the new count and returns the old one, so the condition holds
            // only after a kill that set a gate opening. The four seconds let the waters join
            // before reach is judged again.
            if (std::exchange(closed, static_cast<int>(closedGates())) > closedGates()) {
                game.Advance(4);
            }
        }
        for (const auto& target : game.Get("Targets").GetComponentsInChildren<CharacterView>(true)) {
            EXPECT_TRUE(CanSwimTo(game, target->transform().position())) << target->location();
        }
    }
}

}  // namespace

}  // namespace minnow
