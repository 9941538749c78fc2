/*
 * Enters shipped levels and checks that their waters connect as intended. AreaOf() looks an object
 * up in the navigation grid that is active, so the level has to be entered first. Equal areas mean
 * that the two positions lie in the same stretch of water.
 */
#include "engine/navigation/NavigationGrid.h"
#include "flow/levels/ending/LevelCondition.h"
#include "gameplay/enemies/navigation/JumpPoint.h"
#include "gameplay/pickups/placed/PredefinedBooster.h"
#include "support/Finger.h"
#include "support/TestGame.h"

namespace minnow {

namespace {

/// The stretch of water that it lies in, or 0 in rock.
Grid::Area AreaOf(const Component& thing) {
    return NavigationGrid::active()->grid().AreaAt(OnPlane(thing.transform().position()));
}

TEST(Campaign, PickupsAndVentsLieInOpenWaterAndNoVentLeadsPastAGate) {
    TestGame game;
    for (const Ref<LevelConfig>& level : game.levels().mainLevelConfigs()) {
        game.Enter(level->sceneConfig->sceneName);
        const Object& scene = game.world().scenes().sceneStage();
        for (const auto& pickup : scene.GetComponentsInChildren<PredefinedBooster>(true)) {
            EXPECT_NE(AreaOf(*pickup), 0) << level->id << ": " << pickup->object().path();
        }
        for (const auto& vent : scene.GetComponentsInChildren<JumpPoint>()) {
            SCOPED_TRACE(level->id + ": " + vent->object().path());
            EXPECT_NE(AreaOf(*vent), 0);
            // The lair's vents are exempt, as they lead into a stretch of water of their own.
            if (!vent->object().path().starts_with("Lair/")) {
                EXPECT_EQ(AreaOf(*vent), AreaOf(vent->opposite()));
            }
        }
    }
}

TEST(Campaign, MidasIsFoughtBeyondHisVentAndDoesNotEndTheLevel) {
    TestGame game{"reef"};
    // Midas may hurt the player, which is what the fight is judged by, but never end the level.
    game.player().healthModule().setRevivesAmount(1000);
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Get<BasePopup>("FishPopup").isHidden(); }));
    game.Advance(1);
    Tap(game, "FishPopup/Content/Window/Continue");
    game.Advance(2);

    CharacterView& midas = game.Get<CharacterView>("Lair/Midas");
    // Stepping on a vent means being placed above it and given 2.5 seconds, long enough for the
    // jump to end, so the checks that follow read the area it led to.
    const auto stepOn = [&](const std::string& vent) {
        game.player().transform().setPosition(game.Get(vent).transform().position() + Vector3(0, 1, 0));
        game.Advance(2.5f);
    };
    stepOn("Lair/Vents/Near");
    EXPECT_EQ(AreaOf(game.player()), AreaOf(midas));
    const HealthModule& health = game.player().healthModule();
    EXPECT_TRUE(game.AdvanceUntil([&] { return health.amount() < health.maxHealthAmount(); }));

    // Midas dies here without completing the level condition, so he does not count as a target.
    // The far vent then has to lead back to the near vent's water.
    midas.healthModule().setAmount(0);
    game.Advance(4);
    EXPECT_FALSE(midas.object().activeSelf());
    EXPECT_FALSE(game.First<LevelCondition>().completed());
    stepOn("Lair/Vents/Far");
    EXPECT_EQ(AreaOf(game.player()), AreaOf(game.Get<JumpPoint>("Lair/Vents/Near")));
    EXPECT_FALSE(game.player().isDead());
}

}  // namespace

}  // namespace minnow
