/*
 * Loads a small scene in which a bar is bound to the health of one fish, hurts or heals that
 * health directly, advances the clock and reads what the bar shows. The fixture builds a fresh
 * world for each test, so no damage or running animation carries over.
 */
#include "app/GameRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/combat/bars/HealthBar.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

struct HealthBars : testing::Test {
    HealthBars() {
        world.LoadScene(R"(
Fish:
  components:
    CombatCharacter: {_body: ., _model: ./Model, _damageModule: ., _healthModule: .}
    HealthModule: {_maxHealth: 100}
    DamageModule: {}
    DieCharacterHideFx: {_zoomOutDuration: 1, _hideDelay: 1}
  children: {Model: {}}
Other: {components: {HealthModule: {_maxHealth: 0}}}
Bar:
  extends: templates/ui/health_bar
  components:
    HealthBar: {_healthModule: Fish}
    HealthBarTextUpdater: {_healthText: ./Count, _showMax: true}
    HealthBarDamageView: {_healthBar: ., _itemsPool: {_template: Number, _parent: Numbers}}
  children:
    Count: {components: {Text: {}}}
Number: {components: {Text: {}, CanvasGroup: {}, HealthBarDamageItem: {_text: .}}}
Numbers: {}
)");
    }

    HealthModule& health() const { return world.Get<HealthModule>("Fish"); }
    float share() const { return world.Get<Slider>("Bar").value(); }
    float alpha() const { return world.Get<CanvasGroup>("Bar").alpha(); }

    TestWorld world{GameRegistry()};
};

TEST_F(HealthBars, ShowForAWhileAfterTheLastHit) {
    world.Advance(1);
    EXPECT_EQ(alpha(), 0);
    // The hits come at 1 and 3 seconds. At 5 the bar still shows, four seconds after the first
    // hit; at 7 it is gone, four after the last. So the second hit must have restarted its time.
    for (int hit = 0; hit < 2; ++hit) {
        health().Damage(20);
        world.Advance(2);
    }
    EXPECT_EQ(alpha(), 1);
    EXPECT_FLOAT_EQ(share(), 0.6f);
    world.Advance(2);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(HealthBars, ARebindingForgetsTheFormerModuleAndItsGlide) {
    health().Damage(20);
    // Other has a maximum of 0, so a share of exactly 0 also rules out a plain 0 / 0, which would
    // give NaN.
    world.Get<HealthBar>("Bar").SetHealth(world.Get<HealthModule>("Other"));
    health().Damage(20);
    world.Advance(1);
    EXPECT_EQ(share(), 0);
}

TEST_F(HealthBars, NumbersAreRoundedAndTheCounterRunsToTheWholePart) {
    // 100 - 12.4 + 2.5 leaves 90.1, of which the counter ends on 90.
    health().Damage(12.4f);
    health().Heal(2.5f);
    const auto numbers = [&] { return world.Get("Numbers").GetComponentsInChildren<Text>(); };
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers()[0]->text(), "-12");
    EXPECT_EQ(numbers()[1]->text(), "+3");

    const Text& count = world.Get<Text>("Bar/Count");
    EXPECT_NE(count.text(), "90<size=80%>/100");
    world.Advance(1.2f);
    EXPECT_EQ(count.text(), "90<size=80%>/100");
    EXPECT_THAT(numbers(), testing::IsEmpty());
}

TEST_F(HealthBars, ADeadFishShrinksAwayAndIsFullSizeForItsNextUse) {
    const Transform& model = world.Get("Fish/Model").transform();
    health().Damage(100);
    // Zoom and delay take a second each: at 1.5 the model has shrunk but the fish still waits, and
    // at 2.5 it is off with its scale restored.
    world.Advance(1.5f);
    EXPECT_EQ(model.localScale(), Vector3(0));
    world.Advance(1);
    EXPECT_FALSE(world.Get("Fish").activeSelf());
    EXPECT_EQ(model.localScale(), Vector3(1));
}

}  // namespace
}  // namespace minnow
