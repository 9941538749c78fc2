/*
 * Holds every shipped upgrade to the promise on its card. A table links each upgrade line to a
 * function that measures its effect in play; the test measures once without an upgrade, then with
 * each card of the line, and compares the gain with the figure printed on the card. A helper
 * component applies the upgrade while the level loads or a second into it, as both must give the
 * same result. Two further tests look at the stock of cards as a whole: enough of each rarity, and
 * no icon shared between lines.
 */
#include <map>
#include <regex>
#include <set>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/pickups/BoosterItem.h"
#include "gameplay/pickups/PlayerEatSoftIncome.h"
#include "gameplay/player/bite/PlayerEatSensor.h"
#include "gameplay/player/charge/AttackChargeArea.h"
#include "gameplay/player/health/LifeStealModule.h"
#include "gameplay/summons/Summon.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"
#include "gameplay/upgrades/SelectableUpgradeManager.h"
#include "services/currencies/CurrencyDisplay.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

/// Wounds the player and then runs an upgrade, if it has one, at the moment when talents are applied.
class UpgradeGiver final : public Component {
public:
    static void Describe(Fields<UpgradeGiver>& fields) {
        fields.Order(1);
        // Optional, so that the same object can be spawned without an upgrade to get the plain
        // measure.
        fields.Data("upgrade", &UpgradeGiver::_upgrade).Optional();
    }

private:
    void OnCreate() override {
        // The wound comes first and also in the run without an upgrade. Otherwise a heal would
        // have nothing to restore, and life steal would pass over a healthy player.
        ScenePlayer().DealPureDamage(40);
        if (_upgrade) {
            _upgrade->executor->Execute(this);
        }
    }

    Ref<SelectableUpgradeConfig> _upgrade;
};

// Enough for a dummy to outlive a measurement, so that its whole loss can be read.
constexpr float kPlenty = 1000;  // health

HealthModule& Health(TestLevel& level) {
    return level.player().healthModule();
}

// Right only for a dummy that was added with kPlenty.
float Lost(const CombatCharacter& dummy) {
    return kPlenty - dummy.healthModule().amount();
}

void Meal(TestLevel& level) {
    // Raises the event directly, without a bite. The dummy is 20 units off so that the player does
    // not also eat it.
    level.Part<PlayerEatModule>().onEat.Dispatch(level.AddDummy(1, {20, 1, 0}));
}

float BiteDamage(TestLevel& level) {
    CombatCharacter& dummy = level.AddDummy(kPlenty);
    // Stops at the first loss, so that later attacks do not add to the figure. If no bite lands in
    // time the result is 0.
    level.AdvanceUntil([&] { return Lost(dummy) > 0; });
    return Lost(dummy);
}

float CriticalDamage(TestLevel& level) {
    // Makes the very next bite a critical one, whatever the chance was.
    level.Part<PlayerEatModule>().critModule.chance.SetStartValue(100);
    return BiteDamage(level);
}

float ChargesASecond(TestLevel& level) {
    level.Part<AttackChargeArea>().SetProgress(0);
    // Time is only as exact as a frame. At 1/60 a charge of one second could be off by 1.7%, more
    // than the 1% that the test allows, so frames of a millisecond are used here and the usual
    // length is put back afterwards.
    level.frameTime = 0.001f;
    const double start = Time::time();
    BiteDamage(level);
    level.frameTime = 1.0f / 60;
    return static_cast<float>(1 / (Time::time() - start));
}

float BitesInOneAttack(TestLevel& level) {
    CombatCharacter& dummy = level.AddDummy(kPlenty);
    // With no attack speed the charge cannot fill again, so setting it to full below releases one
    // attack, and the second that follows lets all its bites land.
    level.Part<AttackChargeArea>().attackSpeed.SetStartValue(0);
    level.Part<AttackChargeArea>().SetProgress(1);
    level.Advance(1);
    return Lost(dummy) / level.player().levelModule().damage();
}

float CruisingSpeed(TestLevel& level) {
    // Waits until a speed pick's short burst is over, since the card promises the lasting gain.
    // One more second of steering brings the player up to speed before the distance is taken.
    level.Advance(5);
    level.Steer({0, 1});
    level.Advance(1);
    const float start = level.player().transform().position().z;
    level.Advance(2);
    return (level.player().transform().position().z - start) / 2;
}

float HitsBlocked(TestLevel& level) {
    // Starts at -1 because the hit that gets through is counted as well: with two shield points
    // the loop runs three times and gives 2.
    float hits = -1;
    for (const float health = Health(level).amount(); Health(level).amount() == health; ++hits) {
        level.HitPlayer(1);
        // Longer than the half second of safety after a hit; with a shorter wait the next hit
        // would be refused and be taken for a blocked one.
        level.Advance(0.6f);
    }
    return hits;
}

float ShieldsGrownBack(TestLevel& level) {
    // Called only to use up the shield, so that whatever is there after 16 seconds has grown back.
    HitsBlocked(level);
    level.Advance(16);
    return level.player().damageModule().shield()->amount();
}

float DeathsSurvived(TestLevel& level) {
    // The final death is counted too, hence -1: one revival takes two fatal blows and gives 1.
    float deaths = -1;
    for (; !level.player().isDead(); ++deaths) {
        level.player().DealPureDamage(kPlenty);
    }
    return deaths;
}

float DamageReturned(TestLevel& level) {
    // Placed out of the bite's reach, so that its loss is the returned damage alone.
    CombatCharacter& attacker = level.AddDummy(kPlenty, {20, 1, 0});
    level.player().damageModule().TryDamage(attacker, 1);
    return Lost(attacker);
}

float HealedByAMeal(TestLevel& level) {
    level.Part<LifeStealModule>().lifeSteal.chance.SetStartValue(100);
    const float before = Health(level).amount();
    Meal(level);
    return Health(level).amount() - before;
}

float ExperienceOfAMeal(TestLevel& level) {
    Meal(level);
    return static_cast<float>(level.player().levelModule().currentAmount());
}

float WorthOfADrop(TestLevel& level) {
    const CurrencyModel& coins = level.First<SoftCurrencyDisplay>().currencyPresenter().model();
    // Taken off at the end, so coins that were there beforehand do not count.
    const float before = coins.amount();
    level.First<PlayerEatSoftIncome>().incomeChance().SetStartValue(100);
    Meal(level);
    // Claims the drop by hand, so the player need not swim to it; the seconds after it let the
    // coins reach the balance.
    level.Get("CoinDrops").GetComponentInChildren<BoosterItem>()->Claim();
    level.Advance(3);
    return coins.amount() - before;
}

/// Whether a fish there, out of the bite's reach, gets hurt while the player is biting another.
float HurtsBystander(TestLevel& level, Vector3 position) {
    CombatCharacter& bystander = level.AddDummy(kPlenty, position);
    level.AddDummy(kPlenty);
    level.Advance(1.5f);
    return Lost(bystander) > 0 ? 1 : 0;
}

/// How the figure on a card is to be read. A card without one promises to turn its measure from 0 to 1.
enum class Grows { ByPercent, ByAmount };

// One row of the table. A line may have several rows when its card promises more than one thing,
// as fury does with damage and attack speed.
struct Promise {
    const char* line;
    Grows grows;
    // Runs on a level just loaded, with the player wounded and the upgrade applied or left out. A
    // card without a figure needs a measure that goes from 0 to 1: for heal, 60 of 100 health is
    // rounded down to 0, and full health gives 1.
    float (*measure)(TestLevel&);
};

using enum Grows;

// clang-format off
const Promise kPromises[] = {
    {"damage", ByPercent, BiteDamage},
    {"attack_speed", ByPercent, ChargesASecond},
    {"fury", ByPercent, BiteDamage},
    {"fury", ByPercent, ChargesASecond},
    {"extra_bite", ByAmount, BitesInOneAttack},
    {"range", ByPercent, [](TestLevel& l) { return l.Part<PlayerEatSensor>().targetCollider().radius(); }},
    {"crit_chance", ByAmount, [](TestLevel& l) { return l.Part<PlayerEatModule>().critModule.chance.Value(); }},
    {"crit_damage", ByPercent, CriticalDamage},
    {"speed", ByPercent, CruisingSpeed},
    {"health", ByAmount, [](TestLevel& l) { return Health(l).maxHealthAmount(); }},
    {"health", ByAmount, [](TestLevel& l) { return Health(l).amount(); }},
    {"heal", ByAmount, [](TestLevel& l) { return std::floor(Health(l).amount() / Health(l).maxHealthAmount()); }},
    {"revive", ByAmount, DeathsSurvived},
    {"shield", ByAmount, HitsBlocked},
    {"shield_regeneration", ByAmount, ShieldsGrownBack},
    {"evasion", ByAmount, [](TestLevel& l) { return l.player().damageModule().evasionModule.chance.Value(); }},
    {"damage_return", ByAmount, DamageReturned},
    {"life_steal_chance", ByAmount, [](TestLevel& l) { return l.Part<LifeStealModule>().lifeSteal.chance.Value(); }},
    {"life_steal_value", ByAmount, HealedByAMeal},
    {"experience", ByPercent, ExperienceOfAMeal},
    {"level_up", ByAmount, [](TestLevel& l) { return static_cast<float>(l.player().level()); }},
    {"coin_chance", ByAmount, [](TestLevel& l) { return l.First<PlayerEatSoftIncome>().incomeChance().Value(); }},
    {"coin_value", ByPercent, WorthOfADrop},
    {"buddy", ByAmount, [](TestLevel& l) { return 1.0f * l.Get("Buddies").GetComponentsInChildren<Summon>().size(); }},
    {"aura", ByAmount, [](TestLevel& l) { return HurtsBystander(l, {0, 1, -2.5f}); }},
    {"kill_zone", ByAmount, [](TestLevel& l) { return HurtsBystander(l, {2.3f, 1, 2.5f}); }},
};
// clang-format on

float FigureOn(const SelectableUpgradeConfig& card) {
    // Kept in a variable because the match points into this string.
    const std::string text = card.GetDescription();
    std::smatch figure;
    // The first plus sign followed by digits counts, so "+20%" gives 20. Only whole numbers are
    // read, and a card without one gives 1.
    return std::regex_search(text, figure, std::regex(R"(\+(\d+))")) ? std::stof(figure[1]) : 1;
}

struct ShippedUpgrades : testing::Test {
    // The type has to be known before Measure loads or spawns an object that names it.
    ShippedUpgrades() { level.registry.Add<UpgradeGiver>(); }

    float Measure(const Promise& promise, const std::string& upgrade, bool atLevelStart) {
        const std::string giver = "{components: {UpgradeGiver: {upgrade: " + upgrade + "}}}";
        // Each measurement loads the level anew, so nothing carries over from the card before. At
        // the level's start the giver is part of the loaded data; in mid-level it is spawned after
        // a second of play.
        level.Load(atLevelStart ? "Giver: " + giver : "");
        if (!atLevelStart) {
            level.Advance(1);
            level.Spawn(giver);
        }
        return promise.measure(level);
    }

    TestLevel level;
    // Declared after the level, so it is read only once the level has been built.
    const SelectableUpgradeConfigsGroup& upgrades =
        *SelectUpgradeSettings::data()->selectableUpgradeConfigsGroup;
};

TEST_F(ShippedUpgrades, EachDoesWhatItsCardSaysInMidLevelAndAtItsStart) {
    std::set<std::string> tried;
    for (const Promise& promise : kPromises) {
        // The tilde is an empty value, which leaves the giver without an upgrade.
        const float plain = Measure(promise, "~", false);
        for (const Ref<SelectableUpgradeConfig>& card : upgrades) {
            if (card->variationConfig->id != promise.line) {
                continue;
            }
            tried.insert(card->assetName());
            // With a plain measure of 10, a card of +20% must reach 12 and one of +2 must reach 12
            // as well.
            const float expected =
                promise.grows == ByPercent ? plain * (1 + FigureOn(*card) / 100) : plain + FigureOn(*card);
            // Catches a measure that is 0 without the upgrade: any percentage of it is still 0,
            // and the comparison below would pass without proving anything.
            EXPECT_GT(expected, plain) << card->assetName();
            for (const bool atLevelStart : {false, true}) {
                EXPECT_NEAR(Measure(promise, card->assetName(), atLevelStart), expected, expected / 100)
                    << card->assetName() << (atLevelStart ? ", at the level's start" : ", in mid-level");
            }
        }
    }
    // A shipped card whose line has no row would otherwise go untested without a word.
    for (const Ref<SelectableUpgradeConfig>& card : upgrades) {
        EXPECT_TRUE(tried.contains(card->assetName())) << card->assetName() << " needs a row in kPromises";
    }
}

TEST_F(ShippedUpgrades, EveryRarityFillsThreeCardsWhateverTwentyPicksWereMade) {
    using Budget = SelectableUpgradeManager::UseModel;
    std::map<Rarity, int> lasting;
    for (const Ref<SelectableUpgradeConfig>& card : upgrades) {
        // The worst that can befall a line is to be picked every time, at its dearest.
        Budget budget(card->variationConfig);
        budget.uses = 20 * Budget::GetRarityCost(Rarity::Epic);
        // Adds 1 if the card still fits its line's budget and can be had at level 1. A rarity
        // without cards starts at 0 in the map and so fails below.
        lasting[card->rarity] += budget.CanUse(card->rarity) && card->CanGetWithLevel(1);
    }
    EXPECT_GE(lasting[Rarity::Fine], 3);
    EXPECT_GE(lasting[Rarity::Rare], 3);
    EXPECT_GE(lasting[Rarity::Epic], 3);
}

TEST_F(ShippedUpgrades, EveryLineHasAnIconOfItsOwn) {
    std::map<const Sprite*, std::string> lines;
    for (const Ref<SelectableUpgradeConfig>& card : upgrades) {
        const std::string& line = card->variationConfig->id;
        // The first card to use an icon enters its line; a later one gets that entry back. Cards
        // of the same line may therefore share an icon, while another line shows up as a mismatch.
        EXPECT_EQ(lines.emplace(card->icon.get(), line).first->second, line);
    }
}

}  // namespace
}  // namespace minnow
