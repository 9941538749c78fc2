/*
 * Checks what changes the player's health and how that is shown: shield, safety after a hit, life
 * steal, floating messages, bars, screen tint and heartbeat. Most tests share a fixture that hits
 * or heals the player, advances time so that fades and sounds can follow, and reads the scene
 * objects by path. The death test builds a level of its own for each case, because every case ends
 * with a dead player.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/pickups/PlayerEatSoftIncome.h"
#include "gameplay/player/attacks/PlayerAttacksModule.h"
#include "gameplay/player/health/LifeStealModule.h"
#include "gameplay/summons/SummonEatModule.h"
#include "gameplay/summons/SummonModule.h"
#include "services/messages/IconLabelDataPanel.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

struct PlayerHealth : testing::Test {
    HealthModule& health() const { return level.player().healthModule(); }
    // Dereferenced without a check, so the level's player must carry a shield.
    ShieldModule& shield() const { return *level.player().damageModule().shield(); }
    float AlphaOf(std::string_view path) const { return level.Get<CanvasGroup>(path).alpha(); }

    /// The texts of the floating messages beneath an object.
    std::vector<std::string> MessagesIn(std::string_view path) const {
        std::vector<std::string> texts;
        for (const auto& panel : level.Get(path).GetComponentsInChildren<IconLabelDataPanel>()) {
            texts.push_back(panel->label().text());
        }
        return texts;
    }

    TestLevel level;
};

TEST_F(PlayerHealth, AHitOnTheShieldSoundsUnlikeAWound) {
    shield().Heal(1);
    level.HitPlayer(10);
    const auto cues = level.Get("Player/Cues").GetComponents<AudioSource>();
    // Exactly one of the cues may play, and the wound's own sound must stay silent, since one
    // shield point swallows the whole hit of 10.
    EXPECT_EQ(std::ranges::count_if(cues, [](const auto& cue) { return cue->isPlaying(); }), 1);
    EXPECT_FALSE(level.Get<AudioSource>("Player/Hurt").isPlaying());
}

TEST_F(PlayerHealth, AHitOpensAHalfSecondOfSafetyEvenOnTheShield) {
    shield().Heal(1);
    // Hits land at 0 and 0.6 seconds and are refused at 0.3 and 0.9. The first that lands uses up
    // the shield point, the second takes 10 health, hence 90 at the end.
    for (int hit = 0; hit < 2; ++hit) {
        EXPECT_TRUE(level.HitPlayer(10));
        level.Advance(0.3f);
        EXPECT_FALSE(level.HitPlayer(10));
        level.Advance(0.3f);
    }
    EXPECT_EQ(health().amount(), 90);
}

TEST_F(PlayerHealth, AnOutgrownFishHurtsLessThanItsHitIsReported) {
    for (int i = 0; i < 6; ++i) {
        level.player().levelModule().LevelUp();
    }
    float reported = 0;
    DamageModule& damage = level.player().damageModule();
    // The event carries the hit as it was dealt, 20, while six level-ups cut the health really
    // lost to 10. Listeners must not take the reported amount for the loss.
    damage.onApplyDamage.On(&damage, [&](const DamageInfo& hit) { reported = hit.amount; });
    damage.TryDamage(level.AddDummy(1, {9, 1, 0}), 20);
    EXPECT_EQ(reported, 20);
    EXPECT_EQ(health().maxHealthAmount() - health().amount(), 10);
}

TEST_F(PlayerHealth, LifeStealHealsOnlyTheWounded) {
    level.Part<LifeStealModule>().lifeSteal.chance.SetStartValue(100);
    // The limit lies between the two rows: at 86 a meal heals nothing, at 85 it heals 2. The
    // chance of 100 takes luck out of it.
    for (const auto& [before, after] : {std::pair{86.0f, 86.0f}, {85.0f, 87.0f}}) {
        health().setAmount(before);
        level.Part<PlayerEatModule>().onEat.Dispatch(level.player());
        EXPECT_EQ(health().amount(), after);
    }
}

TEST(PlayerDeath, AKillThatLandsAfterItPaysNoExperienceHealthOrCoins) {
    // Each entry makes a kill land on a player who is already dead, by a different route. The
    // order inside an entry matters: the swallow has to start before the fatal hit, the others
    // finish their kill after it.
    const std::vector<std::pair<std::string, std::function<void(TestLevel&)>>> lateKills = {
        {"a swallow that ends after it",
         [](TestLevel& level) {
             level.Part<PlayerEatModule>().Eat(level.AddDummy(1));
             level.HitPlayer(1000);
         }},
        {"an attack zone that outlives it",
         [](TestLevel& level) {
             level.Part<PlayerAttacksModule>().Enable("aura");
             level.HitPlayer(1000);
             // Turns the attacks' object on by hand, so that a live zone meets the fresh dummy
             // although the player is dead.
             level.Get("Player/Turn/Growth/Attacks").SetActive(true);
             level.AddDummy(1, {0, 1, -2});
         }},
        {"a companion's meal",
         [](TestLevel& level) {
             level.First<SummonModule>().AddNewSummon();
             level.HitPlayer(1000);
             level.First<SummonEatModule>().EatComplete(level.AddDummy(1));
         }},
        {"a meal ended by hand", [](TestLevel& level) {
             level.HitPlayer(1000);
             level.Part<PlayerEatModule>().EatComplete(level.AddDummy(1));
         }}};
    for (const auto& [kill, land] : lateKills) {
        SCOPED_TRACE(kill);
        // Coin drops and life steal are both made certain, so the zeros below cannot be mere bad
        // luck.
        TestLevel level{"CoinDrops: {components: {PlayerEatSoftIncome: {_incomeChance: 100}}}"};
        level.Part<LifeStealModule>().lifeSteal.chance.SetStartValue(100);
        int meals = 0;
        level.Part<PlayerEatModule>().onEat.On(&level.player(), [&] { ++meals; });
        land(level);
        // Leaves time for a swallow begun before death to end and for the aura to pulse.
        level.Advance(3);
        EXPECT_EQ(meals, 0);
        EXPECT_EQ(level.player().levelModule().currentAmount(), 0);
        EXPECT_EQ(level.player().healthModule().amount(), 0);
        EXPECT_EQ(level.First<PlayerEatSoftIncome>().onSpawn.dispatchCount(), 0);
    }
}

TEST_F(PlayerHealth, TheShieldsBarStandsInForTheHealthBarWhileItHasPoints) {
    // Gives the bars a second to fade, then returns the health bar's alpha as x and the shield
    // bar's as y.
    const auto shown = [&] {
        level.Advance(1);
        return Vector2(AlphaOf("Player/Overhead/Vitals/Health"), AlphaOf("Player/Overhead/Vitals/Shield"));
    };
    EXPECT_EQ(AlphaOf("Player/Overhead/Vitals/Shield"), 0);
    EXPECT_EQ(shown(), Vector2(1, 0));
    shield().Heal(1);
    // Damage dealt straight to health leaves the shield point alone, so the shield's bar has to
    // stay up.
    health().Damage(5);
    EXPECT_EQ(shown(), Vector2(0, 1));
    level.HitPlayer(10);
    EXPECT_EQ(shown(), Vector2(1, 0));
    shield().Heal(1);
    EXPECT_EQ(shown(), Vector2(0, 1));
}

TEST_F(PlayerHealth, HitsHealsAndMissesAreWrittenAndOnlyHitsTintTheScreen) {
    level.player().damageModule().evasionModule.chance.SetStartValue(100);
    level.HitPlayer(10);
    level.Advance(0.1f);
    EXPECT_THAT(MessagesIn("Hud"), testing::ElementsAre("MISS"));
    EXPECT_EQ(AlphaOf("Hud/Back/Hurt"), 0);

    level.player().damageModule().evasionModule.chance.SetStartValue(0);
    // Comes only 0.1 seconds after the miss and must still land, so an evaded hit opens no half
    // second of safety.
    level.HitPlayer(10);
    health().Heal(2.5f);
    health().Damage(6.39999f);  // what a sum of float modifiers can leave of 6.4
    level.Advance(0.1f);
    // Messages stand in the order of the events, with at most one decimal: 6.39999 is written as
    // 6.4, and 10 without a fraction.
    EXPECT_THAT(MessagesIn("Player"), testing::ElementsAre("-10", "+2.5", "-6.4"));
    EXPECT_GT(AlphaOf("Hud/Back/Hurt"), 0.4f);

    level.Advance(2);
    EXPECT_THAT(MessagesIn("Player"), testing::IsEmpty());
    EXPECT_EQ(AlphaOf("Hud/Back/Hurt"), 0);
}

TEST_F(PlayerHealth, TheHeartbeatSwellsAsHealthFallsAndEndsWithRecoveryOrDeath) {
    level.Load("Player: {children: {Heartbeat: {components: {LowHpSound: {_volumeRange: [0.5, 0.3]}}}}}");
    const AudioSource& heartbeat = level.Get<AudioSource>("Player/Heartbeat");
    // The range runs from 0.5 at no health to 0.3 at 30, so 15 lies halfway at 0.4, and 31 is
    // silent. The rows share one level and their order counts: after the 0 the player is dead, so
    // a health of 2 must not start the sound again.
    const std::pair<float, float> volumeAtHealth[] = {{31, 0},    {30, 0.3f}, {15, 0.4f}, {80, 0},
                                                      {15, 0.4f}, {0, 0},     {2, 0}};
    for (const auto& [amount, volume] : volumeAtHealth) {
        SCOPED_TRACE(amount);
        health().setAmount(amount);
        level.Advance(1);
        EXPECT_NEAR(heartbeat.volume(), volume, 0.001f);
        EXPECT_EQ(heartbeat.isPlaying(), volume > 0);
    }
}

}  // namespace
}  // namespace minnow
