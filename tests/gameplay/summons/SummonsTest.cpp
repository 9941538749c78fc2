/*
 * Tests the companions that swim with the player: how they are called, how they follow and grow,
 * and what makes each kind dash at a fish. Call loads a small arena with one named companion and a
 * motionless sprat, and counts the dashes from the attack event. The tests then move the player,
 * feed it or pause the game, and compare dashes and health lost with what that companion should
 * do. Tests of following skip Call and use the level's default companions.
 */
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/locomotion/JumpModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/summons/Summon.h"
#include "gameplay/summons/SummonAttackModule.h"
#include "gameplay/summons/SummonModule.h"
#include "services/pause/PauseManager.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

struct Summons : testing::Test {
    /// An arena with one of the shipped companions called, and a sprat that cannot swim out to the right.
    void Call(const std::string& name, float spratDistance = 5, const std::string& more = "") {
        // Doubled braces come out of the format as single ones; the plain pairs take the
        // companion's name, the sprat's distance and any further objects. With a spawn radius of 0
        // the companion starts at a known place, so distances to the sprat are exact.
        level.Load(fmt::format(R"(
Buddies: {{components: {{SummonModule: {{_summons: [Buddies/{}], _spawnRadius: 0}}}}}}
Sprat: {{extends: templates/fishes/sprat, position: [{}, 1, 0], components: {{Agent: {{speed: 0}}}}}}
{})",
                               name, spratDistance, more));
        level.First<SummonModule>().AddNewSummon();
        // A test may use Call more than once, so both fish are looked up again after each load and
        // the count starts from 0.
        buddy = level.Get<Summon>("Buddies/" + name);
        sprat = level.Get<CharacterView>("Sprat");
        dashes = 0;
        buddy->attackModule().onAttack.On(buddy, [this] { ++dashes; });
    }

    float BitesTaken(const CombatCharacter& fish) const {
        const HealthModule& health = fish.healthModule();
        // Measured in the player's own bites, so 1 means a single dash or bite at its present
        // level.
        return (health.maxHealthAmount() - health.amount()) / level.player().levelModule().damage();
    }

    // Stands before the level so that it is destroyed after it, because the attack handler counts
    // in this field.
    int dashes = 0;
    TestLevel level;
    Ref<Summon> buddy;
    Ref<CharacterView> sprat;
};

TEST_F(Summons, TheyComeOneByOneUntilNoneIsLeftFollowThePlayerAndGrowWithIt) {
    // Three companions are on offer, so the fourth call must leave the number at 3.
    for (const std::size_t present : {1, 2, 3, 3}) {
        level.First<SummonModule>().AddNewSummon();
        EXPECT_EQ(level.Get("Buddies").GetComponentsInChildren<Summon>().size(), present);
    }
    level.Steer({1, 0});
    level.Advance(3);
    level.Steer({0, 0});
    // The player rests here so that the companions can catch up before the distance is checked.
    level.Advance(3);
    level.player().levelModule().LevelUp();
    level.Advance(0.5f);
    for (const Ref<Summon>& summon : level.Get("Buddies").GetComponentsInChildren<Summon>()) {
        EXPECT_LT(glm::distance(summon->transform().position(), level.player().transform().position()), 3.5f);
        EXPECT_FLOAT_EQ(summon->movement().agent().speed(),
                        0.75f * level.player().movement().speed().Value());
        EXPECT_FLOAT_EQ(summon->model().transform().worldScale().x, 0.75f * level.player().scale());
    }
}

TEST_F(Summons, TakeThePlayersLastingSpeedAndNotTheBurstOfASwallow) {
    level.First<SummonModule>().AddNewSummon();
    const Summon& summon = *level.Get("Buddies").GetComponentsInChildren<Summon>().front();
    const ModifiedValue<float>& speed = level.player().movement().speed();
    const float before = speed.Value();
    level.Part<PlayerEatModule>().Eat(level.AddDummy(1));
    ASSERT_GT(speed.Value(), before);
    // The level-up falls in the middle of the burst. A companion that copied the player's speed as
    // it is now would keep the burst for good, and the last check would find it too fast.
    level.player().levelModule().LevelUp();
    level.Advance(2);
    ASSERT_GT(speed.Value(), before);
    EXPECT_FLOAT_EQ(summon.movement().agent().speed(), 0.75f * speed.Value());
}

TEST_F(Summons, LandBesideThePlayerAfterAJump) {
    level.First<SummonModule>().AddNewSummon();
    level.Advance(1);
    JumpModule& jump = level.Part<JumpModule>();
    jump.Jump(level.Spawn("position: [30, 1, 0]").transform());
    ASSERT_TRUE(level.AdvanceUntil([&] { return !jump.isJumping(); }, 5));
    // A single frame is far too short to swim 30 units, so a companion found near the player was
    // brought along and did not catch up by itself.
    level.Step();
    const Summon& summon = *level.Get("Buddies").GetComponentsInChildren<Summon>().front();
    EXPECT_LT(glm::distance(summon.transform().position(), level.player().transform().position()), 3.5f);
}

TEST_F(Summons, TheHunterKillsWhatIsNearThePlayerAndThePlayerIsPaidOnce) {
    // At 7 units the sprat is left alone, at 6 it is attacked; the limit lies between them.
    Call("Hunter", 7);
    level.Advance(4);
    EXPECT_EQ(dashes, 0);

    Call("Hunter", 6);
    ASSERT_TRUE(level.AdvanceUntil([&] { return BitesTaken(*sprat) > 0; }));
    EXPECT_FLOAT_EQ(BitesTaken(*sprat), 1);
    level.Advance(8);
    EXPECT_TRUE(sprat->isDead());
    // The kill is recorded once and pays one sprat's 10 points, although several dashes led up to
    // it.
    EXPECT_EQ(level.Part<PlayerEatModule>().externalKilledEnemies.size(), 1u);
    EXPECT_EQ(level.player().levelModule().currentAmount(), 10);
}

TEST_F(Summons, TheHelperAnswersABiteAndTheGluttonAMeal) {
    Call("Helper");
    level.Advance(3);
    EXPECT_EQ(dashes, 0);
    CombatCharacter& dummy = level.AddDummy(1000, {0, 1, 6});
    level.Part<PlayerEatModule>().Eat(dummy);
    level.Advance(2);
    // One of the two bites is the player's own, the other is the helper's answer.
    EXPECT_FLOAT_EQ(BitesTaken(dummy), 2);

    Call("Glutton");
    // A dummy with 1000 health survives the bite, so this is no meal and the glutton stays put.
    // The dummy with a single point, added below, gets swallowed, and only then does the sprat
    // lose a bite.
    level.Part<PlayerEatModule>().Eat(level.AddDummy(1000, {0, 1, 6}));
    level.Advance(3);
    EXPECT_EQ(dashes, 0);
    level.AddDummy(1);
    level.Advance(2);
    EXPECT_FLOAT_EQ(BitesTaken(*sprat), 1);
}

TEST_F(Summons, APauseHoldsTheDashAndLeavesNoSecondClockRunning) {
    Call("Hunter");
    // Enough health to outlive the dashes, since a dead sprat would leave nothing to dash at.
    sprat->healthModule().ChangeStartHealth(1000);
    PauseManager& pause = level.First<PauseManager>();
    pause.Pause("test");
    level.Advance(3);
    EXPECT_EQ(dashes, 0);
    pause.Continue("test");

    ASSERT_TRUE(level.AdvanceUntil([&] { return dashes == 1; }));
    ASSERT_TRUE(level.AdvanceUntil([&] { return !buddy->attackModule().attackBlocker.isBlocked(); }));
    // The next dash is due between 1.25 and 1.35 seconds after the blocker is lifted. A second
    // clock left over from the pause would bring it sooner and fail here.
    EXPECT_FALSE(level.AdvanceUntil([&] { return dashes == 2; }, 1.25f));
    EXPECT_TRUE(level.AdvanceUntil([&] { return dashes == 2; }, 0.1f));
}

TEST_F(Summons, ADashEndsAtAWall) {
    Call("Hunter", 6,
         "Wall: {layer: Wall, position: [3, 1, 0], components: {BoxCollider: {size: [1, 4, 30]}}}");
    level.Advance(4);
    EXPECT_GT(dashes, 1);
    EXPECT_EQ(BitesTaken(*sprat), 0);
    // The wall is 1 thick around x = 3, so its near face lies at 2.5. It reaches 15 units to
    // either side, which keeps the companion from slipping round it to the sprat at 6.
    EXPECT_LT(buddy->transform().position().x, 2.5f);
}

}  // namespace
}  // namespace minnow
