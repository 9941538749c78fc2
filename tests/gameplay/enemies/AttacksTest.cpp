/*
 * Runs attacks in simulated time, mostly on the motionless fish of StillFish, and checks when they
 * announce, strike, end and let the fish go. A test either fires the trigger, which leaves the
 * timing to the attack, or calls Attack directly. Records count seconds from the moment they are
 * made, so they are set up before the first trigger, and At compares them with a small tolerance.
 */
#include "engine/physics/Walls.h"
#include "gameplay/combat/DamageReturnModule.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/enemies/StillFish.h"
#include "gameplay/enemies/attacks/PreparedAttack.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"
#include "services/pause/PauseManager.h"

namespace minnow {
namespace {

using testing::SizeIs;

constexpr const char* kPrepared = R"(components: {
    ExternalTrigger: {}, AnimationApplier: {_animation: Strike, _getLinkerFromParent: true},
    PreparedAttack: {_attackTrigger: ., _prepareAnimation: ., _attackAnimation: ., _prepareDuration: 2,
                     _attackDuration: 0.5, _completeDelay: 0.2, _cooldown: 3}})";

/// A shipped attack on a fish, under a trigger that the test fires.
std::string Shipped(const std::string& attack) {
    // This text is a fmt pattern, so its braces are doubled to come out single. The child's name,
    // It, is part of the path by which a test finds the muzzle.
    return fmt::format(
        "components: {{ExternalTrigger: {{}}}}, children: {{It: {{extends: templates/attacks/{}}}}}", attack);
}

TEST(Attacks, APreparedOneKeepsItsTimetableAndAnnouncesOnlyWhatItStarts) {
    StillFish level(kPrepared);
    // Halves the preparation from 2 seconds to 1. The timetable is then: announced at 0, strike at
    // 1, end at 1 + 0.5 = 1.5, complete at 1.5 + 0.2 = 1.7, and the next announcement at 1.7 + 3 =
    // 4.7.
    level.First<EntitiesWorldBuffs>().prepareModifier.AddModifier("stage", {0.5f, NumericAction::Multiply});
    auto& attack = level.Own<PreparedAttack>();
    auto& trigger = level.Own<CharacterAttackTrigger>();
    const auto& announced = level.Record(attack.onAttack);
    const auto& struck = level.Record(attack.onStart);
    const auto& ended = level.Record(attack.onComplete);
    const auto& completed = level.Record(attack.onAttackComplete);

    trigger.Trigger(level.player());
    level.Advance(1.2f);
    EXPECT_TRUE(level.held());
    EXPECT_FALSE(level.fish().damageModule().TryDamage(level.player(), 1));
    // Calming and firing again in mid-attack must not shift the timetable. It leaves the trigger
    // standing, and the attack at 4.7 starts from that without another call.
    trigger.Calm();
    trigger.Trigger(level.player());
    level.Advance(0.8f);
    EXPECT_FALSE(level.held());
    EXPECT_TRUE(level.fish().damageModule().TryDamage(level.player(), 1));
    level.Advance(3);

    EXPECT_THAT(announced, At({0, 4.7f}));
    EXPECT_THAT(struck, At({1}));
    EXPECT_THAT(ended, At({1.5f}));
    EXPECT_THAT(completed, At({1.7f}));

    // Five seconds in, the second attack has been announced but has not struck. Disabling it still
    // brings its completion, hence two of each, and nine more seconds would leave room for a
    // third.
    attack.setEnabled(false);
    level.Advance(9);
    EXPECT_THAT(completed, SizeIs(2));
    EXPECT_THAT(announced, SizeIs(2)) << "a disabled attack does not restart after its cooldown";
}

TEST(Attacks, ACancelledBiteStillFreesTheFish) {
    StillFish level(R"(components: {
        ExternalTrigger: {}, CharacterAttackMoveBlocker: {_attack: .},
        MeleeAttack: {_attackTrigger: ., _damage: 5, _damageDelay: 0.5, _attackInterval: 2}})");
    auto& trigger = level.Own<CharacterAttackTrigger>();
    const auto& hits = level.Record(level.player().damageModule().onApplyDamage);
    trigger.Trigger(level.player());
    level.Advance(0.3f);
    // Calm comes at 0.3, before the damage delay of 0.5 is over, so this bite does no harm. Its
    // interval still counts from 0: the next bites start at 2 and 4 and hit at 2.5 and 4.5.
    trigger.Calm();
    level.Advance(0.6f);
    EXPECT_FALSE(level.held());

    trigger.Trigger(level.player());
    EXPECT_FALSE(level.held()) << "it is still resting";
    level.Advance(4);
    EXPECT_THAT(hits, At({2.5f, 4.5f}));
}

TEST(Attacks, ABiteThatIsRefusedDuringAPausePushesNothing) {
    StillFish level(R"(components: {
        ExternalTrigger: {},
        MeleeAttack: {_attackTrigger: ., _damage: 5, _damageDelay: 0.5, _attackInterval: 2, _force: true,
                      _forceConfig: data/fishes/knock_back}})");
    const Transform& player = level.player().transform();
    const Vector3 start = player.position();
    Blocker& pause = level.First<PauseManager>().pauseBlocker;
    // Bites fall due at 0.5 and 2.5. The first lies inside the pause of one second, the second
    // between the two position checks at 1.5 and 3.
    pause.Add("menu");
    level.Own<CharacterAttackTrigger>().Trigger(level.player());
    level.Advance(1);
    pause.Remove("menu");
    level.Advance(0.5f);
    EXPECT_LT(glm::distance(player.position(), start), 0.01f);
    level.Advance(1.5f);
    EXPECT_GT(glm::distance(player.position(), start), 0.5f) << "a bite that lands pushes";
}

TEST(Attacks, AProjectileHitsOnceAndIsUsedAgain) {
    StillFish level(Shipped("spit"));
    const auto& attempts = level.Record(level.player().damageModule().onTryToApplyDamage);
    for (std::size_t shot = 1; shot <= 2; ++shot) {
        level.Own<CharacterAttack>().Attack(level.player());
        ASSERT_TRUE(level.AdvanceUntil([&] { return attempts.size() == shot; }));
        // Takes the player out of the way and back again, so that a projectile still able to hit
        // would add a second attempt.
        for (const float z : {4.0f, 0.0f}) {
            level.player().transform().setPosition({0, 1, z});
            level.Advance(0.1f);
        }
        level.Advance(3);
        EXPECT_THAT(attempts, SizeIs(shot));
        // One child after the second shot as well means that the projectile came back to the
        // muzzle and no other was made.
        EXPECT_EQ(level.Get("Fish/Size/Attacks/It/Muzzle").transform().childCount(), 1);
    }
}

TEST(Attacks, AChargeStopsAtRock) {
    StillFish level(Shipped("charge"));
    // The pillar stands at x 2, between the fish at 5 and the player at 0, so a charge that
    // ignored it would end well below 3.4.
    level.Spawn("{layer: Wall, components: {Walls: {}}}").GetComponent<Walls>()->AddPillar({2, 0}, 0.8f);
    level.Own<CharacterAttack>().Attack(level.player());
    level.Advance(3);
    EXPECT_NEAR(level.fish().transform().position().x, 3.4f, 0.5f);
}

TEST(Attacks, OneWhoseFishDiesOfReturnedDamageEndsCleanly) {
    for (const char* attack : {"shock", "charge"}) {
        SCOPED_TRACE(attack);
        StillFish level(Shipped(attack));
        level.player().transform().setPosition({3.4f, 1, 0});
        // The first hit that lands returns enough to kill the fish in the middle of its own
        // attack, which must still report its completion, and once.
        level.Part<DamageReturnModule>().returnDamage.SetStartValue(1000);
        const auto& completed = level.Record(level.Own<CharacterAttack>().onAttackComplete);
        const auto& hits = level.Record(level.player().damageModule().onTryToApplyDamage);
        level.Own<CharacterAttack>().Attack(level.player());
        level.Advance(5);
        EXPECT_TRUE(level.fish().isDead());
        EXPECT_THAT(hits, SizeIs(1));
        EXPECT_THAT(completed, SizeIs(1));
    }
}

TEST(Attacks, AStalkerGivesUpInTheEndButCountsNoPause) {
    TestLevel level(
        "Slink: {extends: templates/fishes/slink, position: [6, 1, 0], components: {Agent: {speed: 0}}}");
    const Object& zone = level.Get("Slink/Size/Attacks/Ambush/Zone");
    ASSERT_TRUE(zone.activeSelf());
    level.First<PauseManager>().Pause("popup");
    // The pause alone outlasts the stalker's patience, which ends between 4.5 and 5.5 seconds of
    // play. If paused time counted, the zone would be gone at the first check.
    level.Advance(6);
    level.First<PauseManager>().Continue("popup");
    level.Advance(4.5f);
    EXPECT_TRUE(zone.activeSelf());
    level.Advance(1);
    EXPECT_FALSE(zone.activeSelf());
    EXPECT_FALSE(level.Get<CharacterView>("Slink").movement().speed().Modified());
}

TEST(Attacks, ABossThatIsSwitchedOffDropsItsNextAttack) {
    TestLevel level("Boss: {extends: templates/bosses/king_gulp, position: [0, 1, 20]}");
    level.Get("Boss").SetActive(false);
    level.Advance(3);
    EXPECT_FALSE(level.Get<CharacterAttack>("Boss/Size/Attacks/Gulp").enabled());
}

}  // namespace
}  // namespace minnow
