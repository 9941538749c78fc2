/*
 * Checks the numbers and the order of events when one character hits another. The world holds two
 * copies of a small fighter with 100 health and an empty shield that has room for 3 points. Hit
 * sends damage from Attacker to Victim through the DamageModule, which spends the shield before
 * the health and returns whether the hit counted. Time moves only when a test steps or advances
 * the world.
 */
#include "app/GameRegistry.h"
#include "gameplay/combat/Cooldown.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/DamageReturnModule.h"
#include "gameplay/combat/ShieldModule.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using testing::ElementsAre;

struct Combat : testing::Test {
    Combat() {
        world.AddAsset("templates/fighter", R"(
components:
  CombatCharacter: {_body: /, _model: /, _damageModule: /, _healthModule: /}
  HealthModule: {_maxHealth: 100}
  DamageModule: {_haveShieldModule: true, _shieldModule: Shield}
  DamageReturnModule: {}
children:
  Shield: {components: {ShieldModule: {_maxHealth: 3, _emptyOnStart: true}}}
)");
        world.LoadScene("{Victim: {extends: templates/fighter}, Attacker: {extends: templates/fighter}}");
    }

    // These look their module up on each call because one test loads the scene again, which would
    // leave a stored reference pointing at the old fighter.
    DamageModule& damage() const { return world.Get<DamageModule>("Victim"); }
    HealthModule& health() const { return world.Get<HealthModule>("Victim"); }
    ShieldModule& shield() const { return *damage().shield(); }
    bool Hit(float amount) const {
        return damage().TryDamage(world.Get<CombatCharacter>("Attacker"), amount);
    }

    TestWorld world{GameRegistry()};
};

TEST_F(Combat, AShieldGivenBeforeTheFirstFrameAbsorbsAHitAPoint) {
    // Healed before the first step on purpose: starting empty must not wipe out points given
    // earlier.
    shield().Heal(2);
    world.Step();
    // A hit of 0 is refused and costs nothing. The hits of 500 and 1 then take one point each
    // whatever their size, and only the 10 reaches the health: 100 - 10 = 90.
    EXPECT_FALSE(Hit(0));
    EXPECT_TRUE(Hit(500));
    EXPECT_TRUE(Hit(1));
    EXPECT_EQ(health().amount(), 100);
    EXPECT_TRUE(Hit(10));
    EXPECT_EQ(health().amount(), 90);
}

TEST_F(Combat, ABrokenShieldComesBackAtItsNextRegeneration) {
    shield().regenerationValue.AddModifier("upgrade", FloatModifier(1, NumericAction::Add));
    Hit(10);
    world.Advance(14);
    // The regeneration falls between 14 and 16 seconds after the hit.
    EXPECT_EQ(shield().amount(), 0);
    world.Advance(2);
    EXPECT_EQ(shield().amount(), 1);
}

TEST_F(Combat, AShieldRegrowsToItsLevelAndStaysThereHoweverLongItIsLeftAlone) {
    for (const auto& [level, left] : {std::pair{1, 0}, {2, 0}, {2, 1}}) {
        SCOPED_TRACE(fmt::format("level {}, {} left", level, left));
        world.LoadScene("{Victim: {extends: templates/fighter}, Attacker: {extends: templates/fighter}}");
        shield().regenerationValue.AddModifier("upgrade", FloatModifier(level, NumericAction::Add));
        // One hit for each point to be lost: level 2 with 1 left takes a single hit, level 2 with
        // 0 left takes two.
        for (int hit = left; hit < level; ++hit) {
            Hit(10);
        }
        float most = 0;
        for (int second = 0; second < 200; ++second) {
            world.Advance(1);
            // The highest value seen catches a shield that grows past its level and drops back,
            // which the final amount alone would hide. There is room for this, as the maximum is 3
            // and the levels are 1 and 2.
            most = std::max(most, shield().amount());
        }
        EXPECT_EQ(most, level);
        EXPECT_EQ(shield().amount(), level);
    }
}

TEST_F(Combat, AReviveTurnsDeathIntoFullHealthOnce) {
    std::vector<std::string> told;
    health().onHealthChange.On(&health(), [&](float amount) { told.push_back(fmt::format("{:g}", amount)); });
    health().onRevive.On(&health(), [&] { told.emplace_back("revive"); });
    health().onDie.On(&health(), [&] { told.emplace_back("die"); });
    damage().onApplyDamage.On(&health(), [&] { told.emplace_back("hit"); });
    health().setRevivesAmount(1);

    // The first blow takes the health to 0, then the revive fills it to 100. The second reaches 0
    // again and kills. The third is refused and tells nothing. Each "hit" comes last, after the
    // health has settled.
    Hit(150);
    Hit(150);
    EXPECT_FALSE(Hit(150));
    EXPECT_THAT(told, ElementsAre("0", "100", "revive", "hit", "0", "die", "hit"));
}

TEST_F(Combat, NoCrumbOfHealthSurvivesAHit) {
    // This leaves 0.005, which has to count as dead.
    Hit(99.995f);
    EXPECT_TRUE(health().isDead());
}

TEST_F(Combat, ACrumbOfHealthLeftByAShrinkingMaximumSurvivesAHealButNoHit) {
    Hit(99);
    // The hit leaves 1 of 100, and the share of 1% is kept, so 0.005 of 0.5 remains. Healing to
    // 0.006 must not kill, but damage back to 0.005 must.
    health().ChangeStartHealth(0.5f);
    health().Heal(0.001f);
    EXPECT_FALSE(health().isDead());
    health().Damage(0.001f);
    EXPECT_TRUE(health().isDead());
}

TEST_F(Combat, ANewStartHealthKeepsTheShareAndIsFullAfterAMaximumOfZero) {
    Hit(50);
    health().ChangeStartHealth(200);
    EXPECT_EQ(health().amount(), 100);
    // At a maximum of 0 there is no share to keep, so the next maximum starts full, at 30 of 30.
    health().ChangeStartHealth(0);
    health().ChangeStartHealth(30);
    EXPECT_EQ(health().amount(), 30);
}

TEST_F(Combat, APauseProtectsUntilAMomentAfterTheLastOneEnds) {
    damage().Pause();
    // The moment of grace begun by this Continue must not end the second pause. After the last
    // Continue, protection lasts between 0.3 and 0.4 seconds.
    damage().Continue();
    damage().Pause();
    world.Advance(1);
    damage().Continue();
    world.Advance(0.3f);
    EXPECT_FALSE(Hit(1));
    world.Advance(0.1f);
    EXPECT_TRUE(Hit(1));
}

TEST_F(Combat, ReturnedDamageReachesTheDealer) {
    world.Get<DamageReturnModule>("Victim").returnDamage.SetStartValue(7);
    Hit(1);
    // A hit without a dealer has nobody to return damage to, so the attacker loses 7 once: 93, not
    // 86.
    damage().TryDamage(nullptr, 1);
    EXPECT_EQ(world.Get<HealthModule>("Attacker").amount(), 93);
}

TEST_F(Combat, ACooldownIgnoresASecondStartAndMayDieInItsOwnCallback) {
    auto cooldown = std::make_unique<Cooldown>(1);
    // The callback destroys the cooldown that is running it, so Cooldown must not touch its own
    // members after the call.
    cooldown->OnComplete([&] { cooldown.reset(); }).StartCooldown();
    world.Advance(0.6f);
    // Had this restarted the clock, the end would come at 1.6 seconds and the cooldown would still
    // exist at 1.2.
    cooldown->StartCooldown();
    world.Advance(0.6f);
    EXPECT_FALSE(cooldown);
}

}  // namespace
}  // namespace minnow
