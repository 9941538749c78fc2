/*
 * Tries out triggers, and the parts that listen to them, on the Attacks object of a motionless
 * fish 5 from the player. A trigger fires when its stand begins and stands until it is calmed;
 * blockers and conditions can hold the firing back without ending the stand. Several triggers may
 * share the object, and Own then picks them by index in the order in which the scene text lists
 * them.
 */
#include "engine/graphics/shapes/Disc.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/enemies/StillFish.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(Triggers, AStandFiresOnceAndAgainWhenUnblockedIfTheConditionsAgree) {
    StillFish level("components: {ExternalTrigger: {}, LevelTriggerCondition: {_canEquals: true}}");
    auto& trigger = level.Own<CharacterAttackTrigger>();
    const auto& fired = level.Record(trigger.onTrigger);
    trigger.Trigger(level.player());
    trigger.Trigger(level.player());
    EXPECT_THAT(fired, SizeIs(1));

    trigger.blocker().Add("test");
    trigger.Trigger(level.player());
    EXPECT_THAT(fired, SizeIs(1));
    // Lifting the block fires the trigger that still stands, without a further call to Trigger.
    trigger.blocker().Remove("test");
    EXPECT_THAT(fired, SizeIs(2));

    trigger.Calm();
    // The player is now above the fish's level, where the condition refuses. Equal levels passed
    // before because of _canEquals. The stand begins all the same; just the firing is withheld.
    level.Part<PlayerLevelModule>().LevelUp();
    trigger.Trigger(level.player());
    EXPECT_THAT(fired, SizeIs(2)) << "it picks on nobody bigger";
    EXPECT_TRUE(trigger.triggered());
}

TEST(Triggers, DistancePulsesAtTheStagesRangeAndLosesTimeWhileBlocked) {
    StillFish level("components: {PlayerToDistanceTrigger: {_distanceToTrigger: 4, _cooldown: 2}}");
    auto& trigger = level.Own<CharacterAttackTrigger>();
    const auto& fired = level.Record(trigger.onTrigger);
    level.Advance(1);
    // Widens the range from 4 to 5.2, which now takes in the player at 5, so the first pulse comes
    // at 1.
    level.First<EntitiesWorldBuffs>().triggerRangeModifier.AddModifier("stage",
                                                                       {1.3f, NumericAction::Multiply});
    level.Advance(3.5f);
    EXPECT_FALSE(trigger.triggered());

    // The block lasts from 4.5 to 7.5. Pulses due at 5 and 7 fall into it and are lost, not made
    // up on release, so the next comes at 9.
    trigger.blocker().Add("test");
    level.Advance(3);
    trigger.blocker().Remove("test");
    level.Advance(2);
    EXPECT_THAT(fired, At({1, 3, 9}));
}

TEST(Triggers, AnArcFollowsTheCooldownAndIsFullWhenThereIsNone) {
    // With a cooldown of 2.5 the sub-duration is 0.5, and after one second (1 - 0.5) / (2.5 - 0.5)
    // is a quarter of the range up to 4, so 1. Without a cooldown the same sum would divide by
    // zero, and the arc has to be full.
    for (const auto& [cooldown, angle] : {std::pair(2.5f, 1.0f), std::pair(0.0f, 4.0f)}) {
        StillFish level(fmt::format(R"(components: {{
            PlayerToDistanceTrigger: {{_distanceToTrigger: 9, _cooldown: {}}}, Disc: {{}},
            TimeProgressDiscAngle: {{_disc: ., _subDuration: {}, _angleRange: [0, 4]}}}})",
                                    cooldown, cooldown / 5));
        level.Advance(1);
        EXPECT_NEAR(level.Get<Disc>("Fish/Size/Attacks").endAngle(), angle, 0.15f);
    }
}

TEST(Triggers, AColliderRepeatsWhileThePlayerStaysAndCalmsAfterItLeaves) {
    StillFish level(R"(components: {SphereCollider: {radius: 2, trigger: true},
                                    ColliderAttackTrigger: {_repeat: true, _repeatDelay: 1, _calmDelay: 0.7}})");
    auto& trigger = level.Own<CharacterAttackTrigger>();
    const auto& fired = level.Record(trigger.onTrigger);
    const auto& calmed = level.Record(trigger.onCalm);
    // Puts the player on the edge of the collider's radius of 2. Each repeat calms the trigger
    // before it fires again, hence the calms at 1 and 2; the last comes 0.7 after the fish is
    // taken away at 2.5.
    level.fish().transform().setPosition({2, 1, 0});
    level.Advance(2.5f);
    level.fish().transform().setPosition({9, 1, 0});
    level.Advance(3);
    EXPECT_THAT(fired, At({0, 1, 2}));
    EXPECT_THAT(calmed, At({1, 2, 3.2f}));
}

TEST(Triggers, ACompositeStandsUntilItsLastChildCalms) {
    StillFish level(R"(components: {MultipleAttackTriggers: {_triggers: [.#hit, .#clock]},
                                    OnSetTargetTrigger#hit: {}, CooldownAttackTrigger#clock: {_cooldown: 2}})");
    auto& composite = level.Own<CharacterAttackTrigger>();
    const auto& fired = level.Record(composite.onTrigger);
    // Index 0 is the composite itself, 1 the hit trigger and 2 the clock.
    const auto& hitsCalmed = level.Record(level.Own<CharacterAttackTrigger>(1).onCalm);
    for (int hit = 0; hit < 3; ++hit) {
        level.fish().damageModule().TryDamage(level.player(), 1);
        level.Advance(1);
    }
    level.Advance(1);
    // Hits at 0, 1 and 2 keep renewing the stand, so it calms once, after the last. The clock
    // still holds the composite up, which therefore has fired a single time.
    EXPECT_THAT(hitsCalmed, At({3.35f}));
    EXPECT_TRUE(composite.triggered());
    level.Own<CharacterAttackTrigger>(2).Calm();
    EXPECT_FALSE(composite.triggered());
    EXPECT_THAT(fired, At({0}));
}

TEST(Triggers, OneAttackChainsToATriggerThatOthersHoldBack) {
    StillFish level(R"(components: {
        ExternalTrigger#first: {}, ExternalTrigger#second: {},
        MeleeAttack: {_attackTrigger: .#first, _damageDelay: 1, _attackInterval: 9},
        AttackCompleteTrigger: {_attack: ., _trigger: .#second},
        TriggerAttackBlocker: {_attackToListen: ., _triggerToBlock: .#second},
        TriggerBlocker: {_triggerToListen: .#first, _triggerToBlock: .#second, _unblockDelay: 0.5}})");
    auto& first = level.Own<CharacterAttackTrigger>();
    auto& second = level.Own<CharacterAttackTrigger>(1);
    const auto& fired = level.Record(second.onTrigger);
    first.Trigger(level.player());
    // One block comes from the running attack and one from the first trigger's stand.
    EXPECT_EQ(second.blocker().blockersCount(), 2);
    level.Advance(2);
    EXPECT_THAT(fired, IsEmpty());
    // The finished attack has already triggered the second trigger, which stands but is blocked.
    // Calming the first at 2 lifts the last block after its delay of 0.5, and the waiting stand
    // fires at 2.5.
    first.Calm();
    level.Advance(1);
    EXPECT_THAT(fired, At({2.5f}));
}

TEST(Triggers, HandlersTurnHoldAndHurryTheFishOnlyForTheStand) {
    StillFish level(R"(components: {
        ExternalTrigger#face: {}, ExternalTrigger#shy: {},
        AttackTriggerMovementBlocker: {_attackTrigger: .#face},
        AttackTriggerLookAt: {_attackTrigger: .#shy, _maxLookAtDistance: 6, _revertDirection: true},
        AttackTriggerSpeedBoost: {_attackTrigger: .#shy, _speedModifier: Add 1, _buffDuration: 9}})");
    auto& face = level.Own<CharacterAttackTrigger>();
    face.Trigger(level.player());
    level.Advance(1.5f);
    EXPECT_TRUE(level.held());
    // The player is on the fish's left, towards negative x, so facing it means a forward x near
    // -1, and turning away one near 1.
    EXPECT_LT(level.fish().transform().forward().x, -0.99f);
    face.Calm();
    EXPECT_FALSE(level.held());

    auto& shy = level.Own<CharacterAttackTrigger>(1);
    shy.Trigger(level.player());
    ASSERT_TRUE(level.held());
    // This handler holds the fish just for the turn, unlike the one above, which holds it until
    // the trigger calms.
    ASSERT_TRUE(level.AdvanceUntil([&] { return !level.held(); }, 0.4f));
    EXPECT_GT(level.fish().transform().forward().x, 0.99f);
    EXPECT_EQ(level.fish().movement().agent().speed(), 1);
    shy.Calm();
    // The boost of 1 on a speed of 0 ends with the stand, long before its 9 seconds are over.
    EXPECT_EQ(level.fish().movement().agent().speed(), 0);
}

}  // namespace
}  // namespace minnow
