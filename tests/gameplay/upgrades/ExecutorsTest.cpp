/*
 * Tests the executors that turn a picked upgrade into changes on the player, and the text that
 * states their size. Executors are either built from a line of component data or taken from a
 * shipped upgrade, and are run with a sender's name. The tests then read the player's values, with
 * an eye on repeated picks, on pairs of upgrades that need each other, and on bonuses that run
 * out.
 */
#include "engine/content/Assets.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/player/health/LifeStealModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

struct Executors : testing::Test {
    // Spawns an object that carries just this component and hands out a reference to it. The
    // object belongs to the level, so the reference must not be used after the next load.
    SelectableUpgradeExecutor& Make(const std::string& component) {
        return *level.Spawn("components: {" + component + "}").GetComponent<SelectableUpgradeExecutor>();
    }
    void Pick(const std::string& upgrade) {
        Assets::current()
            .Load<SelectableUpgradeConfig>("data/upgrades/" + upgrade)
            .executor->Execute("popup");
    }

    TestLevel level;
};

TEST_F(Executors, TheTextTellsTheSizeOfSoManyPicks) {
    // Picks add up and do not compound: 1.25 taken twice reads +50%, not +56%. A factor is shown
    // as its distance from 1, so 0.9 reads -10%, while a division has no text at all.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"_modifier: Add 5", 3, " +15"},
        {"_modifier: Add 0.5", 1, " +0.5"},
        {"_modifier: Sub 2", 1, " -2"},
        {"_modifier: Add 5, _forcePercent: true", 1, " +5%"},
        {"_modifier: Multiply 1.2", 1, " +20% "},
        {"_modifier: Multiply 1.25", 2, " +50% "},
        {"_modifier: Multiply 0.9", 1, " -10% "},
        {"_modifier: Divide 2", 1, ""},
        {"_modifier: Add 5, _emptyBuffString: true, _forcePercent: true", 1, ""},
    };
    for (const auto& [fields, picks, text] : cases) {
        EXPECT_EQ(Make(fmt::format("AttackSpeedUpgradeExecutor: {{{}}}", fields)).GetBuffString(picks), text);
    }
}

TEST_F(Executors, PicksFromOneSenderStack) {
    // The same sender picks twice, and the second modifier must join the first, not replace it.
    Pick("epic/extra_bite");
    Pick("epic/extra_bite");
    EXPECT_EQ(level.Part<PlayerEatModule>().bitesCount.Value(), 3);

    auto& thicker = Make("HealthUpgradeExecutor: {_healthModifier: Add 7}");
    const float health = level.player().healthModule().maxHealthAmount();
    thicker.Execute("popup");
    thicker.Execute("popup");
    EXPECT_EQ(level.player().healthModule().maxHealthAmount(), health + 14);
}

TEST_F(Executors, HalfOfAPairLendsTheOtherAPlaceholderUntilThatIsPicked) {
    const ValueRandomModule& crit = level.Part<PlayerEatModule>().critModule;
    auto& damage =
        Make("CritDamageUpgradeExecutor: {_critModifier: Multiply 2, _tempCritChanceModifier: Add 5}");
    auto& chance =
        Make("CritChanceUpgradeExecutor: {_critChanceModifier: Add 20, _tempCritModifier: Multiply 9}");
    // A copied number, so it still serves as the yardstick after the level is loaded again further
    // down.
    const float plain = crit.value.Calculate(1);
    damage.Execute("popup");
    damage.Execute("popup");
    // Two picks lend the placeholder chance of 5 only once.
    EXPECT_EQ(crit.chance.Value(), 5);
    chance.Execute("popup");
    chance.Execute("popup");
    // The lent 5 is gone and 20 + 20 remain. The factor stays at 2 x 2 = 4, because real damage
    // picks leave no room for the placeholder of 9.
    EXPECT_EQ(crit.chance.Value(), 40);
    EXPECT_EQ(crit.value.Calculate(1), 4 * plain);

    // The other way round: the bite's own critical factor is no pick, and the placeholder joins it.
    level.Load();
    const ValueRandomModule& fresh = level.Part<PlayerEatModule>().critModule;
    Make("CritChanceUpgradeExecutor: {_critChanceModifier: Add 20, _tempCritModifier: Multiply 9}")
        .Execute("popup");
    EXPECT_EQ(fresh.value.Calculate(1), 9 * plain);
    Make("CritDamageUpgradeExecutor: {_critModifier: Multiply 2, _tempCritChanceModifier: Add 5}")
        .Execute("popup");
    // The damage pick drives out the lent 9 and leaves its own 2. The chance stays at 20, since a
    // real chance pick is already there.
    EXPECT_EQ(fresh.value.Calculate(1), 2 * plain);
    EXPECT_EQ(fresh.chance.Value(), 20);
}

TEST_F(Executors, NoShippedPickIsWeakerThanThePlaceholderThatItReplaces) {
    // Chance times value is the average gain. Both pairs are summed, but a case picks from one
    // pair only, so the other's share is the same before and after.
    const auto strength = [&] {
        const ValueRandomModule& crit = level.Part<PlayerEatModule>().critModule;
        const ValueRandomModule& steal = level.Part<LifeStealModule>().lifeSteal;
        return crit.chance.Value() * crit.value.Calculate(1) + steal.chance.Value() * steal.value.Value();
    };
    const std::pair<const char*, const char*> pairs[] = {{"fine/crit_chance", "rare/crit_damage"},
                                                         {"fine/life_steal_chance", "fine/life_steal_value"}};
    for (const auto& [one, other] : pairs) {
        // Either half may come first, and each order puts a different placeholder to the test.
        for (const auto& [first, second] : {std::pair(one, other), std::pair(other, one)}) {
            level.Load();
            Pick(first);
            const float before = strength();
            Pick(second);
            EXPECT_GT(strength(), before) << first << " and then " << second;
        }
    }
}

TEST_F(Executors, ShieldPointsThatDoNotFitRaiseTheMaximum) {
    const ShieldModule& shield = *level.player().damageModule().shield();
    Make("ShieldUpgradeExecutor: {_shieldHpAmount: 2}").Execute("popup");
    // Two points fit under the maximum of 3 and leave it alone. Four more make 6, which lifts the
    // maximum to 6 and fills it.
    EXPECT_EQ(shield.maxHealthAmount(), 3);
    Make("ShieldUpgradeExecutor: {_shieldHpAmount: 4}").Execute("popup");
    EXPECT_EQ(shield.maxHealthAmount(), 6);
    EXPECT_EQ(shield.amount(), 6);
}

TEST_F(Executors, TheEndOfASpeedBurstLeavesEveryLastingGain) {
    const ModifiedValue<float>& speed = level.player().movement().speed();
    const float start = speed.Value();
    auto& faster = Make("SpeedUpgradeExecutor: {_modifier: Add 1, _shorStorongBuffDuration: 2}");
    faster.Execute("popup");
    faster.Execute("popup");
    // Two lasting gains of 1 and a single burst of 1: a second pick does not stack a second burst.
    // Only the burst is gone after its 2 seconds.
    EXPECT_EQ(speed.Value(), start + 3);
    level.Advance(2.1f);
    EXPECT_EQ(speed.Value(), start + 2);
}

}  // namespace
}  // namespace minnow
