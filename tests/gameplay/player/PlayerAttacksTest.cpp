/*
 * Runs the player's aura and kill zone in a test level and checks whom they hit, how often, and
 * what a kill pays. An attack is switched on by name, game time is advanced, and the health a
 * dummy lost is turned into a count of hits. The kill zone also needs a landed bite to set it off,
 * which the fixture deals well away from the dummies being watched.
 */
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/attacks/PlayerAttacksModule.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

struct PlayerAttacks : testing::Test {
    // A hit of either attack takes half the player's level damage, so the loss divided by that
    // half is a count. It holds only for a dummy that started with 1000 health, and while the
    // player's level stays the same.
    float HitsTaken(const CombatCharacter& dummy) const {
        return (1000 - dummy.healthModule().amount()) / (level.player().levelModule().damage() / 2);
    }
    /// A landed bite, on something far from both attacks.
    void Bite() { level.Part<PlayerEatModule>().Eat(level.AddDummy(1000, {30, 1, 0})); }

    TestLevel level;
};

TEST_F(PlayerAttacks, TheAuraHitsWhoeverIsInsideAtEveryPulse) {
    CombatCharacter& dummy = level.AddDummy(1000, {0, 1, -2});
    level.Part<PlayerAttacksModule>().Enable("no such attack");
    level.Advance(1);
    EXPECT_EQ(HitsTaken(dummy), 0);

    level.Part<PlayerAttacksModule>().Enable("aura");
    // Enabling the same attack again must not double its pulses: two seconds bring 3 hits, not 6.
    level.Part<PlayerAttacksModule>().Enable("aura");
    level.Advance(2);
    EXPECT_EQ(HitsTaken(dummy), 3);
    dummy.transform().setPosition({0, 1, -9});
    level.Advance(2);
    EXPECT_EQ(HitsTaken(dummy), 3);
}

TEST_F(PlayerAttacks, AKillCountsAsOneMeal) {
    level.Load(R"(
Left: {extends: templates/fishes/sprat, position: [-1, 1, -2], components: {Agent: {speed: 0}}}
Right: {extends: templates/fishes/sprat, position: [1, 1, -2], components: {Agent: {speed: 0}}})");
    level.Part<PlayerAttacksModule>().Enable("aura");
    level.Advance(8);
    // A sprat pays 10, so 20 means that each of the two kills was paid exactly once.
    EXPECT_EQ(level.player().levelModule().currentAmount(), 20);
    EXPECT_FALSE(level.Get<CharacterView>("Left").isAlive());
}

TEST_F(PlayerAttacks, ABossThatTheAuraKillsSpinsAwayOnce) {
    level.Load(R"(
Lair:
  components: {BossDieAnimation: {_boss: ./King}}
  children: {King: {extends: templates/bosses/king_gulp, position: [0, 1, -3]}})");
    CharacterView& king = level.Get<CharacterView>("Lair/King");
    king.healthModule().setAmount(1);
    Vector3 facingAtDeath;
    // The facing has to be taken at the moment of death, before the spin begins, or there would be
    // nothing to measure the turn from.
    king.healthModule().onDie.On(&king, [&] { facingAtDeath = king.source().forward(); });
    level.Part<PlayerAttacksModule>().Enable("aura");
    ASSERT_TRUE(level.AdvanceUntil([&] { return king.isDead(); }, 3));
    level.Advance(0.8f);
    // The arena's death effect turns a fish by 140 degrees.
    EXPECT_NEAR(Angle(facingAtDeath, king.source().forward()), 140, 1);
}

TEST_F(PlayerAttacks, TheAuraDiesWithThePlayer) {
    CombatCharacter& dummy = level.AddDummy(1000, {0, 1, -2});
    level.Part<PlayerAttacksModule>().Enable("aura");
    level.HitPlayer(1000);
    level.Advance(2);
    EXPECT_EQ(HitsTaken(dummy), 0);
}

TEST_F(PlayerAttacks, AKillZoneSetOffJustBeforeThePlayerDiesHitsNobody) {
    level.Part<PlayerAttacksModule>().Enable("kill_zone");
    CombatCharacter& dummy = level.AddDummy(1000, {2.3f, 1, 1});
    Bite();
    level.HitPlayer(1000);
    level.Advance(1);
    EXPECT_EQ(HitsTaken(dummy), 0);
}

TEST_F(PlayerAttacks, TheKillZoneHitsAllSoFarForEachNewcomerAndThenRests) {
    level.Part<PlayerAttacksModule>().Enable("kill_zone");
    CombatCharacter& first = level.AddDummy(1000, {2.3f, 1, 1});
    Bite();
    level.Advance(0.2f);
    CombatCharacter& second = level.AddDummy(1000, {-2.3f, 1, 1});
    level.Advance(0.5f);
    // The bite hits the first dummy, and the second one's arrival 0.2 seconds later hits both,
    // which makes 2 and 1.
    EXPECT_EQ(HitsTaken(first), 2);
    EXPECT_EQ(HitsTaken(second), 1);

    second.transform().setPosition({-9, 1, 0});
    // This bite falls into the zone's rest and is dropped, not saved up: the count stays at 2
    // until another bite makes it 3.
    Bite();
    level.Advance(1.1f);
    EXPECT_EQ(HitsTaken(first), 2);

    Bite();
    level.Advance(0.5f);
    EXPECT_EQ(HitsTaken(first), 3);
    EXPECT_EQ(HitsTaken(second), 1);
}

}  // namespace
}  // namespace minnow
