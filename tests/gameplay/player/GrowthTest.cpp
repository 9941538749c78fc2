/*
 * Checks what a player gains by levelling: offers, health, speed, size, camera distance and the
 * interface around them. The fixture swaps in a table of three rows so that sums stay small, and
 * counts how often the upgrade popup starts to show. Level-ups come either from meals, which pay
 * experience, or from direct calls when the route does not matter. Offers, flights and growth take
 * time, so most checks follow an advance of the level.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Assets.h"
#include "engine/navigation/AgentCylinderShape.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/pause/PauseManager.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

/// The arena's player on a short table, on which every meal pays 20.
struct Growth : testing::Test {
    // The player starts at level 1 on the first row; the next row holds what level 2 costs and
    // gives. Its 90 experience in 3 milestones puts an offer at 30, 60 and 90. The popup is
    // subscribed to after the load, so that it is the one of the loaded level.
    Growth() {
        level.Load(R"(
Player:
  components:
    PlayerLevelModule: {_levelXpReward: {class: PlayerAttackConfig, _rewards: [{levelDelta: 0, reward: 20}]}}
    PlayerView:
      _levelsConfig:
        class: PlayerLevelsConfig
        _levels:
          - {xpCost: 1, speedBuff: 0.5, scaleDelta: 1, cameraDistance: 20}
          - {xpCost: 90, milestones: 3, healthBuff: 10, speedBuff: 1, scaleDelta: 0.2, cameraDistance: 5}
          - {xpCost: 50, milestones: 1, healthBuff: 20, speedBuff: 1.5, scaleDelta: 0.3, cameraDistance: 5}
)");
        popup().showStarted.On(&popup(), [this] { ++offers; });
    }

    PlayerLevelModule& levels() const { return level.player().levelModule(); }
    SelectUpgradePopUp& popup() const { return level.First<SelectUpgradePopUp>(); }
    /// Eats, and turns down what is offered for it.
    void Eat() {
        // The player is passed as its own prey, which makes the level difference 0 and so matches
        // the single reward row of 20.
        level.Part<PlayerEatModule>().onEat.Dispatch(level.player());
        // Long enough for an offer to open. It is hidden whether or not one did, and the further
        // second lets it close before the next meal.
        level.Advance(1.5f);
        popup().Hide();
        level.Advance(1);
    }

    // Declared before the level so that it outlives it, as the popup's handler writes to it.
    int offers = 0;
    TestLevel level;
};

TEST_F(Growth, EachPartOfTheBarEndsInAnOfferAndSurplusExperienceIsLost) {
    std::vector<int> offersSoFar;
    for (int meal = 0; meal < 6; ++meal) {
        Eat();
        offersSoFar.push_back(offers);
    }
    // Experience runs 20, 40, 60, 80, 100, 20. Offers come on passing 30, on reaching 60 and on
    // passing 90, where the level rises too.
    EXPECT_THAT(offersSoFar, testing::ElementsAre(0, 1, 2, 2, 3, 3));
    EXPECT_EQ(levels().level(), 2);
    // The fifth meal overshot the 90 by 10. Had that surplus been kept, the sixth would have left
    // 30.
    EXPECT_EQ(levels().currentAmount(), 20);
}

TEST_F(Growth, TheGameWaitsWhileAPickedUpgradeFliesToThePlayerAndTakesEffect) {
    level.AddAsset("data/pick", R"(
class: SelectableUpgradeConfig
variationConfig: {class: UpgradesVariationConfig, id: pick, maxUses: 1}
icon: sprites/tooth
executor: {class: AttackDamageUpgradeExecutor, _damageModifier: Multiply 2}
)");
    const Ref<SelectableUpgradeConfig> pick = Assets::current().Find<SelectableUpgradeConfig>("data/pick");
    const ModifiedValue<float>& damage = level.Part<PlayerEatModule>().damageModifier;
    const Blocker& pause = level.First<PauseManager>().pauseBlocker;

    // Announces the choice directly, without waiting for an offer to open.
    popup().onSelectView.Dispatch(popup().upgradeViews().front(), pick);
    level.Advance(0.3f);
    EXPECT_TRUE(pause.isBlocked());
    // The upgrade is still in flight, so the multiplier is unchanged. It becomes 2 when the flight
    // ends and the pause is lifted.
    EXPECT_EQ(damage.Calculate(1), 1);
    level.Advance(1);
    EXPECT_FALSE(pause.isBlocked());
    EXPECT_EQ(damage.Calculate(1), 2);
}

TEST_F(Growth, OffersThatFallDueTogetherOpenOneAfterAnother) {
    levels().LevelUp();
    levels().LevelUp();
    std::vector<int> offersSoFar;
    for (int look = 0; look < 3; ++look) {
        level.Advance(1.5f);
        offersSoFar.push_back(offers);
        // While the first offer is open the second is still due. Once that has opened as well
        // nothing is left, so the third look finds no new one.
        EXPECT_EQ(levels().isOfferDue(), look == 0);
        popup().Hide();
    }
    EXPECT_THAT(offersSoFar, testing::ElementsAre(1, 2, 2));
}

TEST_F(Growth, ADeadPlayerIsPaidAndOfferedNothing) {
    levels().LevelUp();
    // The player dies before time has run for the offer of the level-up to open, so an offer that
    // is already due has to be dropped as well.
    level.HitPlayer(1000);
    level.Part<PlayerEatModule>().EatComplete(level.player());
    level.Advance(2);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(levels().currentAmount(), 0);
}

TEST_F(Growth, TheInterfaceShowsTheLevelItsProgressAndItsParts) {
    // Counts just the active children, because parts that the current level does not need are
    // switched off.
    const auto parts = [&] {
        return std::ranges::count_if(level.Get("Hud/Safe/Experience/Bar/Parts").children(),
                                     &Object::activeSelf);
    };
    EXPECT_EQ(parts(), 3);
    levels().LevelUp();
    Eat();
    EXPECT_EQ(parts(), 1);
    // One meal of 20 on a bar of 50 is 0.4.
    EXPECT_FLOAT_EQ(level.Get<Slider>("Hud/Safe/Experience/Bar").value(), 0.4f);
    EXPECT_EQ(level.Get<Text>("Hud/Safe/Experience/Level/Label").text(), "2");
}

TEST_F(Growth, AMealShowsTheExperienceEarnedWhereItWasAndALevelUpSaysSoOverThePlayer) {
    levels().xpModifier.AddModifier("upgrade", FloatModifier(1.5f, NumericAction::Multiply));
    const Vector3 mealPlace = level.player().transform().position();
    level.Part<PlayerEatModule>().onEat.Dispatch(level.player());
    levels().LevelUp();
    level.Step();
    // Looks a message up by its exact text and throws if it is absent, so the test fails there
    // with the missing text.
    const auto shown = [&](const std::string& text) -> IconLabelDataPanel& {
        for (const Ref<IconLabelDataPanel>& message : level.Messages("Hud/Back/Messages")) {
            if (message->label().text() == text) {
                return *message;
            }
        }
        throw std::logic_error("no message " + text);
    };
    // A meal pays 20, and the modifier of 1.5 makes it 30.
    IconLabelDataPanel& xp = shown("+30 XP");
    IconLabelDataPanel& levelUp = shown("Level Up!");
    EXPECT_EQ(level.Messages("Hud/Back/Messages").size(), 2);

    level.player().transform().setPosition(mealPlace + Vector3(4, 0, 0));
    level.Step();
    // The experience stays where the meal took place, while the level-up message moves the 4 units
    // with the player.
    EXPECT_EQ(xp.canvasWorldPositionLinker().worldPosition(), mealPlace);
    EXPECT_EQ(levelUp.canvasWorldPositionLinker().worldPosition(), mealPlace + Vector3(4, 0, 0));
}

TEST_F(Growth, HealthStacksAndSpeedIsReplacedAndEachLevelHealsTwiceItsHealth) {
    const PlayerView& player = level.player();
    const float speed = player.movement().speed().Value();
    level.HitPlayer(90);
    levels().LevelUp();
    levels().LevelUp();
    // The rows for levels 2 and 3 add 10 and 20 to the starting 100.
    EXPECT_EQ(player.healthModule().maxHealthAmount(), 130);
    // The hit leaves 10. Level 2 heals twice its 10, giving 30, and level 3 twice its 20, giving
    // 70.
    EXPECT_EQ(player.healthModule().amount(), 70);

    // This third level-up goes past the last row of the table and must still work.
    levels().LevelUp();
    EXPECT_EQ(player.movement().speed().Value(), speed + 3);
}

TEST_F(Growth, BodyCameraAndBarEndAtTheLatestLevelWhenTwoComeInQuickSuccession) {
    const PlayerView& player = level.player();
    const CapsuleCollider& body = *player.GetComponent<CapsuleCollider>();
    const float radius = body.radius();
    EXPECT_EQ(player.playerCamera().cameraDistance(), 20);

    levels().LevelUp();
    // The second level-up arrives 0.2 seconds after the first, while the growth may still be
    // running. The final values must be the full sums all the same.
    level.Advance(0.2f);
    levels().LevelUp();
    level.Advance(2);
    // The scale steps add up to 1 + 0.2 + 0.3 = 1.5, and the camera distances to 20 + 5 + 5 = 30.
    EXPECT_FLOAT_EQ(player.modelsContainer().permanentChangesRoot().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(body.radius(), radius * 1.5f);
    EXPECT_FLOAT_EQ(player.GetComponent<AgentCylinderShape>()->radius(), radius * 1.5f);
    EXPECT_FLOAT_EQ(player.playerCamera().cameraDistance(), 30);
    // The overhead bar grows by the same factor, or it would no longer fit the larger body.
    EXPECT_FLOAT_EQ(level.Get("Player/Overhead").transform().localScale().x, 1.5f);
}

TEST_F(Growth, AFishIsSolidUntilItIsOutgrownOrDead) {
    level.AddAsset("templates/solid", R"(
components:
  CombatCharacter: {_body: /, _model: /, _damageModule: /, _healthModule: /}
  HealthModule: {_maxHealth: 1}
  DamageModule: {}
  CharacterObstacle: {_obstacle: Bulk}
children: {Bulk: {}}
)");
    level.Load("{First: {extends: templates/solid}, Second: {extends: templates/solid}}");
    // With a maximum health of 1 this hit kills First, and only its obstacle goes. Second is alive
    // and blocks until the player gains a level.
    level.Get<HealthModule>("First").Damage(1);
    EXPECT_FALSE(level.Get("First/Bulk").activeSelf());
    EXPECT_TRUE(level.Get("Second/Bulk").activeSelf());
    levels().LevelUp();
    EXPECT_FALSE(level.Get("Second/Bulk").activeSelf());
}

TEST_F(Growth, BrokenTablesAreLoadErrors) {
    const auto errorsOf = [&](const std::string& components) {
        return level.ErrorsOf("Player: {extends: templates/player/player, components: {" + components + "}}");
    };
    // The error has to name the faulty field, so that whoever edits the table can find it.
    EXPECT_THAT(errorsOf("PlayerView: {_levelsConfig: {class: PlayerLevelsConfig, _levels: []}}"),
                testing::HasSubstr("_levels"));
    EXPECT_THAT(errorsOf("PlayerDamageModule: {_attackConfig: {class: PlayerAttackConfig, "
                         "_rewards: [{levelDelta: 0}, {levelDelta: 2}]}}"),
                testing::HasSubstr("a row for every levelDelta"));
}

}  // namespace
}  // namespace minnow
