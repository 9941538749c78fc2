/*
 * Tests the player's bite from charging to the finished meal. Dummies are placed in the arena,
 * time is advanced until a bite is noted, and health, meal count and on-screen numbers are
 * compared. A bite reports its damage at once, while a meal is counted later, when the swallow
 * ends, so the two are recorded separately. Tests about damage and messages call the eat module
 * directly and skip the charge.
 */
#include "core/text/TextFormatter.h"
#include "engine/graphics/shapes/Disc.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "gameplay/player/bite/PlayerEatSensor.h"
#include "gameplay/player/charge/AttackChargeArea.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

using testing::ElementsAre;

// The counters are declared before the level, so they are destroyed after it, and handlers that
// fire while the level is torn down still write to live members.
struct Bite : testing::Test {
    /// A fresh arena in which the charge takes half a second, and whose bites and meals are noted.
    Bite() {
        charge().attackSpeed.SetStartValue(2);
        charge().SetProgress(0);
        eat().onDamage.On(&eat(), [this](const DamageInfo& bite) { bites.push_back(bite.amount); });
        eat().onEat.On(&eat(), [this] { ++meals; });
    }

    PlayerEatModule& eat() const { return level.Part<PlayerEatModule>(); }
    AttackChargeArea& charge() const { return level.Part<AttackChargeArea>(); }
    float damage() const { return level.player().levelModule().damage(); }
    // Remembers the count of bites on entry and runs until it grows, returning false when
    // maxSeconds pass first. Tests that ignore the result use it just to let a bite happen.
    bool AdvanceToNextBite(float maxSeconds = 2) {
        return level.AdvanceUntil([this, before = bites.size()] { return bites.size() > before; },
                                  maxSeconds);
    }

    std::vector<float> bites;
    int meals = 0;
    TestLevel level;
};

TEST_F(Bite, ComesWhenTheChargeIsFullAndAgainAfterItHasDrainedAndRefilled) {
    level.AddDummy(1000);
    EXPECT_FALSE(AdvanceToNextBite(0.45f));
    EXPECT_TRUE(AdvanceToNextBite(0.1f));
    // The second wait is longer than the first: the charge needs 0.5 seconds to refill, plus a
    // little over 0.1 to drain before that.
    EXPECT_FALSE(AdvanceToNextBite(0.6f));
    EXPECT_TRUE(AdvanceToNextBite(0.1f));
}

TEST_F(Bite, AFullChargeWaitsForSomethingThatCanBeHurt) {
    Blocker& immunity = level.AddDummy(1000).damageModule().damageBlocker;
    immunity.Add("spikes");
    level.AddDummy(1000, {0, 1, -2});
    // Two seconds is four times the charge. Neither the immune dummy nor the one two units behind
    // the player sets off a bite.
    EXPECT_FALSE(AdvanceToNextBite());
    immunity.Remove("spikes");
    // 0.02 seconds is far too short to charge anew, so the bite can come this soon only if the
    // charge was held full all along.
    EXPECT_TRUE(AdvanceToNextBite(0.02f));
}

TEST_F(Bite, AFishSwitchedOffInsideIsNeitherBittenNorWaitedFor) {
    CombatCharacter& hidden = level.AddDummy(1000);
    // Two frames let the fish be noticed inside the range before it is switched off; otherwise the
    // test would not cover a target that vanishes from within.
    level.Step(2);
    hidden.object().SetActive(false);
    EXPECT_FALSE(AdvanceToNextBite());
    EXPECT_EQ(hidden.healthModule().amount(), 1000);
}

TEST_F(Bite, TakesTheFirstComersUpToItsLimitAndAlwaysOne) {
    std::vector<Ref<HealthModule>> shoal;
    for (int i = 0; i < 3; ++i) {
        shoal.emplace_back(level.AddDummy(100).healthModule());
        // Steps between the arrivals give the three fish a definite order of entry, on which the
        // choice of targets rests.
        level.Step(2);
    }
    // With a limit of 2 the first bite hits fish 0 and 1. With a limit of 0 the second still hits
    // one, fish 0, which therefore loses the damage twice.
    for (const int limit : {2, 0}) {
        eat().maxTargets().SetStartValue(limit);
        AdvanceToNextBite();
    }
    EXPECT_EQ(shoal[0]->amount(), 100 - 2 * damage());
    EXPECT_EQ(shoal[1]->amount(), 100 - damage());
    EXPECT_EQ(shoal[2]->amount(), 100);
}

TEST_F(Bite, ExtraBitesSkipTheDeadAndTakeWhoeverHasComeSince) {
    eat().bitesCount.SetStartValue(3);
    // A full charge that cannot refill leaves a single charge to spend, so all three bites counted
    // below come from it.
    charge().attackSpeed.SetStartValue(0);
    charge().SetProgress(1);
    level.AddDummy(1);
    AdvanceToNextBite();
    const HealthModule& latecomer = level.AddDummy(100).healthModule();
    level.Advance(2);
    // The first of the three bites killed the dummy with 1 health. The other two pass over it and
    // land on the fish that arrived in between.
    EXPECT_EQ(latecomer.amount(), 100 - 2 * damage());
    EXPECT_EQ(meals, 1);
}

TEST_F(Bite, DamageFollowsUpgradesAndLuckAndIsNeverBelowAHalf) {
    CombatCharacter& dummy = level.AddDummy(1000);
    eat().damageModifier.AddModifier("upgrade", FloatModifier(2, NumericAction::Multiply));
    eat().Eat(dummy);
    eat().critModule.chance.SetStartValue(100);
    eat().Eat(dummy);
    eat().damageModifier.AddModifier("upgrade", FloatModifier(0, NumericAction::Multiply));
    eat().Eat(dummy);
    // The upgrade doubles the damage and a certain crit multiplies it by 1.25, giving 2.5 times.
    // The zero modifier is then lifted to 0.5 after the crit has been applied, since a floor
    // before it would give 0.625.
    EXPECT_THAT(bites, ElementsAre(2 * damage(), 2.5f * damage(), 0.5f));
}

TEST_F(Bite, ADamageNumberFollowsWhoWasBittenAndStaysWhereAMealDiedAndACritIsGold) {
    constexpr Color kGold = Color::Hex(0xFFE455);
    CombatCharacter& survivor = level.AddDummy(1000);
    CombatCharacter& prey = level.AddDummy(1, {1, 1, 2});
    eat().Eat(survivor);
    eat().critModule.chance.SetStartValue(100);
    eat().Eat(prey);
    // Finds a number by its text, which works because the plain and the critical bite differ in
    // amount. Throwing when there is none fails the test with a message and allows a plain
    // reference to be returned.
    const auto numberReading = [&](float amount) -> IconLabelDataPanel& {
        for (const Ref<IconLabelDataPanel>& number : level.Messages("Hud/Back/Damage")) {
            if (number->label().text() == TextFormatter::GetDamageString(amount)) {
                return *number;
            }
        }
        throw std::logic_error(fmt::format("no damage number of {:g}", amount));
    };
    IconLabelDataPanel& plain = numberReading(damage());
    IconLabelDataPanel& critical = numberReading(1.25f * damage());
    EXPECT_EQ(plain.label().color(), kWhite);
    EXPECT_EQ(critical.label().color(), kGold);
    const auto crits = level.Messages("Hud/Back/Messages");
    ASSERT_EQ(crits.size(), 1);
    EXPECT_EQ(crits[0]->label().text(), "CRIT");
    EXPECT_EQ(crits[0]->label().color(), kGold);

    // Both fish are moved, but just the survivor's number goes along; the other stays at (1, 1,
    // 2), where the prey was bitten.
    survivor.transform().setPosition({3, 1, 2});
    prey.transform().setPosition({-3, 1, 2});
    level.Step();
    EXPECT_EQ(plain.canvasWorldPositionLinker().worldPosition(), Vector3(3, 1, 2));
    EXPECT_EQ(critical.canvasWorldPositionLinker().worldPosition(), Vector3(1, 1, 2));
}

TEST_F(Bite, ACritStandsWithItsNumberOnTheFishAndRidesAlongAsLongAsTheNumberDoes) {
    CombatCharacter& survivor = level.AddDummy(1000, {1, 1, 2});
    CombatCharacter& prey = level.AddDummy(1, {-1, 1, 2});
    eat().critModule.chance.SetStartValue(100);
    eat().Eat(survivor);
    eat().Eat(prey);
    // Other messages can share this panel, so they are filtered by text. Callers compare without
    // order, because the order of the messages is not part of the rule.
    const auto crits = [&] {
        std::vector<Vector3> spots;
        for (const Ref<IconLabelDataPanel>& message : level.Messages("Hud/Back/Messages")) {
            if (message->label().text() == "CRIT") {
                spots.push_back(message->canvasWorldPositionLinker().worldPosition());
            }
        }
        return spots;
    };
    EXPECT_THAT(crits(), testing::UnorderedElementsAre(Vector3(1, 1, 2), Vector3(-1, 1, 2)));

    survivor.transform().setPosition({3, 1, 2});
    level.Step();
    EXPECT_THAT(crits(), testing::UnorderedElementsAre(Vector3(3, 1, 2), Vector3(-1, 1, 2)));
    level.Advance(0.4f);  // the number lets go of its fish, and the next bite is not charged yet
    survivor.transform().setPosition({-3, 1, 2});
    level.Step();
    // The survivor is now at x -3, yet its crit stays at x 3, the last place it had while the
    // number was still attached.
    EXPECT_THAT(crits(), testing::UnorderedElementsAre(Vector3(3, 1, 2), Vector3(-1, 1, 2)));
}

TEST_F(Bite, ASwallowPaysOnceWhenThePreyIsGoneAndNothingIfTheSceneEndsFirst) {
    const Object& prey = level.AddDummy(1).object();
    AdvanceToNextBite();
    // The bite has killed the prey, but the meal does not count until the swallow is over.
    EXPECT_EQ(meals, 0);
    ASSERT_TRUE(level.AdvanceUntil([&] { return meals > 0; }, 1));
    EXPECT_FALSE(prey.activeSelf());
    level.Advance(5);
    EXPECT_EQ(meals, 1);
    // Prey left under the player's transform would be carried along with the player after the
    // meal.
    EXPECT_FALSE(prey.transform().IsChildOf(level.player().transform()));

    level.AddDummy(1);
    ASSERT_TRUE(AdvanceToNextBite());
    // Loads while the second swallow is under way. The assertion above makes sure that there is
    // one to cut short.
    level.Load();
    level.Advance(1);
    EXPECT_EQ(meals, 1);
}

TEST_F(Bite, OnlyAFishThatLingersLearnsThatItIsHunted) {
    // Nine units away is beyond the bite's reach, so the charge area hears of this fish just
    // through the calls below.
    CombatCharacter& dummy = level.AddDummy(1000, {9, 1, 0});
    std::string told;
    dummy.onSetAsTarget().On(dummy,
                             [&](Ref<BaseCombatCharacter> hunter) { told += hunter->object().name(); });
    dummy.onUnSetAsTarget().On(dummy, [&] { told += "free "; });

    charge().EnterCharacter(dummy);
    charge().ExitCharacter(dummy);
    level.Advance(1);
    charge().EnterCharacter(dummy);
    charge().EnterCharacter(dummy);
    level.Advance(1);
    // The brief visit names no hunter but still reports the release. The doubled entry names the
    // hunter once, not twice.
    EXPECT_EQ(told, "free Player");
}

TEST_F(Bite, MoreRangeReachesFurtherAndTheRingShowsIt) {
    // The dummy is about 2.8 units away on the ground (2.3 across and 1.6 ahead), outside the
    // normal range but inside the doubled one.
    level.AddDummy(1000, {2.3f, 1, 1.6f});
    EXPECT_FALSE(AdvanceToNextBite());
    PlayerEatSensor& sensor = level.Part<PlayerEatSensor>();
    sensor.size.AddModifier("upgrade", FloatModifier(2, NumericAction::Multiply));
    EXPECT_TRUE(AdvanceToNextBite());
    // The ring is given a second to reach its new size before it is compared with the collider.
    level.Advance(1);
    EXPECT_NEAR(eat().transform().Find("Range")->worldScale().x, sensor.targetCollider().radius(), 0.01f);
}

TEST_F(Bite, AQuickChargeIsDrawnFullWhileItWaits) {
    // At this speed a charge takes 0.05 seconds. The dummy dies of the first bite, so afterwards
    // the full charge has nobody to bite and waits.
    charge().attackSpeed.SetStartValue(20);
    level.AddDummy(1);
    AdvanceToNextBite();
    level.Advance(1);
    EXPECT_GT(eat().transform().Find("Range/Ring")->GetComponents<Disc>().back()->radius(), 0.5f);
}

TEST_F(Bite, ADeadPlayerBitesNoMore) {
    level.AddDummy(1000);
    level.HitPlayer(1000);
    EXPECT_FALSE(AdvanceToNextBite());
}

TEST_F(Bite, DeathEndsTheSwallowAndTheExtraBitesUnderWay) {
    eat().bitesCount.SetStartValue(3);
    level.AddDummy(1);
    // At this point one bite of three is done and the swallow has begun, so the player's death has
    // both to cancel.
    ASSERT_TRUE(AdvanceToNextBite());
    const HealthModule& latecomer = level.AddDummy(100).healthModule();
    level.HitPlayer(1000);
    level.Advance(2);
    EXPECT_EQ(latecomer.amount(), 100);
    EXPECT_EQ(meals, 0);
    // Neither the meal nor its experience may arrive after death.
    EXPECT_EQ(level.player().levelModule().currentAmount(), 0);
}

}  // namespace
}  // namespace minnow
