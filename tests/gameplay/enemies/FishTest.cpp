/*
 * Checks fish as the game spawns them: their health, speed, sight, death and icons, and then the
 * arrow and jump points that guide the player. Hatch takes a kind from the shipped collection and
 * wakes it the way a pool would, while StillFish serves where movement would disturb the result.
 * Many checks compare positions or scales exactly, since a fish that is paused or dead must not
 * move at all.
 */
#include "core/modules/SceneModulesContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/InSight.h"
#include "engine/ui/Text.h"
#include "gameplay/enemies/CharacterCollection.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/enemies/FishNavigator.h"
#include "gameplay/enemies/StillFish.h"
#include "gameplay/enemies/behaviours/DamagePlayerModule.h"
#include "gameplay/enemies/navigation/JumpPoint.h"
#include "gameplay/player/locomotion/JumpModule.h"
#include "services/pause/PauseManager.h"

namespace minnow {
namespace {

/// Makes a fish as a pool does: asleep, and served by the scene before it wakes.
CharacterView& Hatch(TestLevel& level, int fishLevel, Vector3 position) {
    // Levels count from 1 and the list from 0, so level 4 takes the entry at index 3.
    const auto& kinds = Assets::current().Load<CharacterCollection>("data/collections/lagoon").characters();
    const Ref<CharacterView> original = kinds.at(fishLevel - 1)->view;
    // The copy must come up inactive, so the original is switched off before it is copied. Were it
    // awake at once, its parts would start before Initialize had served them, and at the wrong
    // position.
    original->object().SetActive(false);
    CharacterView& fish = Instantiate(*original);
    level.First<SceneModulesContainer>().Initialize(fish.object());
    fish.transform().setPosition(position);
    fish.object().SetActive(true);
    return fish;
}

TEST(Fish, OneKindServesSeveralLevelsAndItsHealthFollowsThePlayer) {
    TestLevel level;
    CharacterView& small = Hatch(level, 1, {20, 1, 0});
    CharacterView& big = Hatch(level, 4, {-20, 1, 0});
    EXPECT_EQ(&small.config(), &big.config());
    EXPECT_EQ(big.GetComponentInChildren<Text>()->text(), "4");
    EXPECT_GT(big.model().transform().parent()->worldScale().x, 1.1f);

    PlayerLevelModule& levels = level.Part<PlayerLevelModule>();
    // Health is measured in bites of the player's current damage, so the figures stay readable
    // while both health and damage change with the player's level.
    const auto bitesLeft = [&](CharacterView& fish) {
        return fish.healthModule().amount() / levels.damage();
    };
    EXPECT_FLOAT_EQ(bitesLeft(small), 2);
    EXPECT_FLOAT_EQ(bitesLeft(big), 5);
    // Takes half of the big fish's five bites. After two level-ups 1.5 are left, half of a full 3,
    // so the fish keeps its share of health and not a fixed loss. The small one goes from 2 bites
    // to 1.
    big.DealPureDamage(2.5f * levels.damage());
    levels.LevelUp();
    levels.LevelUp();
    EXPECT_FLOAT_EQ(bitesLeft(small), 1);
    EXPECT_FLOAT_EQ(bitesLeft(big), 1.5f);
}

TEST(Fish, APooledOneTakesTheStagesSpeedAndIsStillAndSafeInAPause) {
    TestLevel level;
    // The modifier is in place before the fish exists, so the fish has to pick it up as it is
    // served and woken, not from a later change.
    level.First<EntitiesWorldBuffs>().speedModifier.AddModifier("stage", {2, NumericAction::Multiply});
    CharacterView& fish = Hatch(level, 1, {20, 1, 0});
    EXPECT_EQ(fish.movement().agent().speed(), 2 * fish.movement().startSpeed());

    level.First<PauseManager>().Pause("popup");
    level.Advance(1);
    EXPECT_EQ(fish.transform().position(), Vector3(20, 1, 0));
    EXPECT_FALSE(fish.damageModule().TryDamage(level.player(), 1));
    level.First<PauseManager>().Continue("popup");
    level.Advance(1);
    EXPECT_NE(fish.transform().position(), Vector3(20, 1, 0));
}

TEST(Fish, HoweverItDiesItVanishesAndIsReportedOnce) {
    for (const bool swallowed : {true, false}) {
        StillFish level;
        CharacterView& fish = level.fish();
        const auto& reports = level.Record(fish.onEat);
        // At 2 from the player the fish gets eaten; otherwise plain damage kills it. onEat reports
        // both deaths, but the meal alone raises the player's amount.
        if (swallowed) {
            fish.transform().setPosition({0, 1, 2});
        } else {
            fish.DealPureDamage(100);
        }
        level.Advance(2);
        EXPECT_FALSE(fish.object().activeSelf());
        // Waits well past the vanishing, so that a late second report would be counted.
        level.Advance(6);
        EXPECT_THAT(reports, testing::SizeIs(1));
        EXPECT_EQ(level.Part<PlayerLevelModule>().currentAmount() > 0, swallowed);
    }
}

TEST(Fish, ItStopsSteeringAsItDies) {
    TestLevel level;
    CharacterView& fish = Hatch(level, 1, {20, 1, 0});
    fish.movement().FollowTarget(level.player().transform());
    level.Advance(0.5f);
    const Vector3 position = fish.transform().position();
    // Makes sure that the fish was really swimming towards the player, or the unchanged position
    // below would prove nothing.
    ASSERT_LT(position.x, 20);
    fish.DealPureDamage(100);
    level.Advance(0.6f);
    EXPECT_EQ(fish.transform().position(), position);
}

// The bars over the play give way to a fighter only while it could reach the player within two seconds.
TEST(Fish, AFighterIsUrgentToSeeWhileItCouldReachThePlayerSoonAndAlive) {
    TestLevel level("Fish: {extends: templates/fishes/prickle, position: [2.5, 1, 0]}");
    CharacterView& fish = level.Get<CharacterView>("Fish");
    // Holds the fish in place, so that its distance is the one set here. The short advance lets
    // the scene run before the first question.
    fish.movement().blocker().Add("held for the test");
    level.Advance(0.1f);
    const InSight& sight = level.Get<InSight>("Fish/Size/Body");
    EXPECT_TRUE(sight.urgent()) << "2.5 off, and two seconds at 1.1 from its sight's edge";
    // No time passes between a move and the next check, so urgent() has to work from the present
    // position and not from a value kept since the last frame.
    fish.transform().setPosition({6, 1, 0});
    EXPECT_FALSE(sight.urgent());

    // Back at the distance that was urgent before, so death is the one thing that can change the
    // answer.
    fish.transform().setPosition({2.5f, 1, 0});
    fish.DealPureDamage(100);
    EXPECT_FALSE(sight.urgent()) << "once dead";
}

// A boss's dash reaches farther than two seconds of its slow swim; far off, behind its gate, the bars stay.
TEST(Fish, ABossIsUrgentToSeeFromAsFarAsItCanStrike) {
    TestLevel level("Boss: {extends: templates/bosses/prince_nibble, position: [11, 1, 0]}");
    CharacterView& boss = level.Get<CharacterView>("Boss");
    // As above, the boss must not swim, since 11 lies just one short of the reach of 12.
    boss.movement().blocker().Add("held for the test");
    level.Advance(0.1f);
    const InSight& sight = level.Get<InSight>("Boss/Size/Bulk");
    EXPECT_TRUE(sight.urgent()) << "11 off: within its reach of 12 from its sight's edge";
    boss.transform().setPosition({20, 1, 0});
    EXPECT_FALSE(sight.urgent());
}

TEST(Fish, ItsViewGoesWithItsLifeAndItsParticlesPlayWhenItIsEaten) {
    StillFish level;
    Object& parts = level.Spawn(R"(
extends: templates/fx/bubbles
components: {CharacterDieParticle: {_particle: /}, CharacterDieViewHider: {_view: View}}
children: {View: {components: {ViewPresenter: {}}}}
)",
                                level.fish().transform());
    // Death and being eaten are separate events here: damage hides the view and leaves the
    // particles alone, and Eat plays them even though the fish is already dead.
    level.fish().DealPureDamage(100);
    EXPECT_FALSE(parts.transform().child(0).object().activeSelf());
    EXPECT_FALSE(parts.GetComponent<ParticleSystem>()->isPlaying());
    level.fish().Eat();
    EXPECT_TRUE(parts.GetComponent<ParticleSystem>()->isPlaying());
}

TEST(Fish, NoneAvengesANeighbourOrSnapsAtAPlayerWhoCanBiteIt) {
    // A chance of 100, a range of 20 and a trigger of radius 6 put the player, 5 away, well within
    // reach. Empty records therefore cannot come from bad luck or distance.
    StillFish level(R"(components: {
        CharacterAggressiveMovement: {_chance: 100, _aggressiveRange: 20, _duration: 5},
        CapsuleCollider: {radius: 6, trigger: true}, AnimationApplier: {_animation: Bite, _getLinkerFromParent: true},
        DamagePlayerModule: {_attackAnimation: ., _character: Fish, _attackDelay: 0.2, _attackInteraval: 0.2}})");
    const auto& chases = level.Record(level.fish().movement().onFollowTarget);
    const auto& snaps = level.Record(level.Own<DamagePlayerModule>().onAttack);
    const CombatCharacter& neighbour = level.AddDummy(10);
    // The neighbour has to die first, or there would have been nothing to avenge.
    ASSERT_TRUE(level.AdvanceUntil([&] { return neighbour.isDead(); }));
    EXPECT_THAT(chases, testing::IsEmpty());
    EXPECT_THAT(snaps, testing::IsEmpty());
}

TEST(Fish, TheAngryIconOutlastsAShortChaseAndComesBackAtFullSize) {
    TestLevel level;
    CharacterView& fish = Hatch(level, 3, {30, 1, 0});
    const Transform& icon = *fish.transform().Find("Badge/Angry");
    // The chase ends in the moment it begins, yet the icon stays for over 1.2 seconds and is gone
    // by 1.7. The second round would show a scale left over from the first hiding.
    for (int chase = 0; chase < 2; ++chase) {
        fish.movement().FollowTarget(level.player().transform());
        fish.movement().StopFollow();
        level.Advance(1.2f);
        EXPECT_TRUE(icon.object().activeSelf());
        EXPECT_EQ(icon.localScale(), Vector3(1));
        level.Advance(0.5f);
        EXPECT_FALSE(icon.object().activeSelf());
    }
}

TEST(FishNavigation, TheArrowPointsToTheNearestLivingFishWhileThatIsFar) {
    TestLevel level;
    const Transform& arrow = level.Get("Player/Arrow/Pivot/Arrow").transform();
    // This one is about 4.2 from the player, near enough to keep the arrow hidden at scale 0; the
    // other is 30 away and gets the arrow once the near one is dead.
    CharacterView& near = Hatch(level, 1, {-3, 1, -3});
    CharacterView& far = Hatch(level, 4, {30, 1, 0});
    level.Advance(1);
    EXPECT_EQ(arrow.localScale().x, 0);
    EXPECT_EQ(level.First<FishNavigator>().GetNearestFishForOrder(3), &near);
    // No fish here qualifies for order 0, and the answer is then an empty reference.
    EXPECT_FALSE(level.First<FishNavigator>().GetNearestFishForOrder(0));

    near.DealPureDamage(100);
    level.Advance(1);
    EXPECT_EQ(arrow.localScale().x, 1);
    EXPECT_LT(Angle(arrow.forward(), far.transform().position() - level.player().transform().position()), 1);
}

TEST(FishNavigation, AJumpPointThrowsThePlayerOverAndItsOppositeWaitsASecond) {
    TestLevel level(R"(
Vents:
  extends: templates/levels/jump_points
  position: [0, 0, 4]
  children: {Far: {children: {Landing: {position: [0, 1, 0]}}}}
)");
    const JumpModule& jump = level.Part<JumpModule>();
    const Transform& player = level.player().transform();
    level.Steer({0, 1});
    ASSERT_TRUE(level.AdvanceUntil([&] { return jump.isJumping(); }));
    // Lets go of the steering during the flight, so that the player comes to rest in the far vent
    // and the check can tell that landing there does not throw it straight back.
    level.Steer({0, 0});
    level.Advance(1.5f);
    EXPECT_NEAR(player.position().z, 14, 0.7f) << "it has landed in the far vent, and stays";

    // Leaves the far vent and turns round to enter it anew. The limit of 3 seconds leaves room for
    // its wait.
    level.Steer({0, 1});
    level.Advance(0.8f);
    level.Steer({0, -1});
    ASSERT_TRUE(level.AdvanceUntil([&] { return jump.isJumping(); }, 3));
    ASSERT_TRUE(level.AdvanceUntil([&] { return !jump.isJumping(); }));
    EXPECT_NEAR(player.position().z, 1.4f, 0.2f);
}

TEST(FishNavigation, AJumpPointThatIsEnteredInMidJumpHoldsNobody) {
    TestLevel level("Vents: {extends: templates/levels/jump_points, position: [20, 0, 0]}");
    auto& vent = level.Get<JumpPoint>("Vents/Near");
    // The player is already in the air when the vent is asked to throw it. That request must leave
    // no block on the opposite vent, and the same vent must work once the player is down.
    level.Part<JumpModule>().Jump(level.Get("Start/Point").transform());
    vent.Jump(level.player());
    level.Advance(3);
    EXPECT_FALSE(vent.opposite().jumpBlocker.isBlocked());
    vent.Jump(level.player());
    EXPECT_TRUE(level.Part<JumpModule>().isJumping());
}

}  // namespace
}  // namespace minnow
