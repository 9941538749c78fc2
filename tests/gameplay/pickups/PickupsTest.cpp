/*
 * Plays pickups through a loaded level on simulated seconds and reads the outcome from the
 * player's coins, health and position. Drops come from the eat event or straight from the spawner,
 * bombs and preset places from scene text. Time has to be advanced between an action and its
 * check, because landing, claiming, exploding and opening are spread over frames.
 */
#include "engine/content/Assets.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/pickups/BoosterExecutor.h"
#include "gameplay/pickups/BoosterSpawner.h"
#include "gameplay/pickups/PlayerEatSoftIncome.h"
#include "gameplay/pickups/placed/BoostersPresetPlace.h"
#include "services/currencies/CurrencyDisplay.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

struct Pickups : testing::Test {
    float coins() const { return level.First<SoftCurrencyDisplay>().currencyPresenter().model().amount(); }
    float health() const { return level.player().healthModule().amount(); }
    // Puts the player on the pickup and runs 0.1 seconds, so that the contact is noticed before
    // the caller checks anything.
    void Visit(const Component& pickup) {
        level.player().transform().setPosition(pickup.transform().position());
        level.Advance(0.1f);
    }

    TestLevel level;
};

TEST_F(Pickups, ADroppedCoinPaysItsOldWorthOnceAfterLandingAndIsUsedAgain) {
    level.Load(
        "CoinDrops: {components: {PlayerEatSoftIncome: {_incomeChance: 100, _incomeAmount: 10.9}, "
        "BoosterSpawner: {_spawnRange: 0, _jumpPower: 0, _itemPool: {_size: 1}}}}");
    const auto dropOnPlayer = [&] { level.Part<PlayerEatModule>().onEat.Dispatch(level.player()); };
    dropOnPlayer();
    // Raised after the first drop on purpose: the coin already out must keep the worth it was
    // spawned with, and the next drop takes the new amount.
    level.First<PlayerEatSoftIncome>().incomeAmount().SetStartValue(100);
    const BoosterItem& coin = *level.Get("CoinDrops").GetComponentInChildren<BoosterItem>();
    level.Advance(0.5f);
    EXPECT_FALSE(coin.claimed());
    level.Advance(0.2f);
    EXPECT_TRUE(coin.claimed());

    level.player().transform().setPosition({9, 1, 0});
    level.Advance(0.2f);
    Visit(coin);
    level.Advance(5);
    // 10.9 is cut to 10. Paying again for the second visit would give 20, and reading the worth at
    // claim time would give 100.
    EXPECT_EQ(coins(), 10);

    dropOnPlayer();
    EXPECT_TRUE(coin.object().activeSelf());
    level.Advance(3);
    EXPECT_EQ(coins(), 110);
    // Inactive children are counted too, so a single graphics object shows that the second drop
    // reused the first one.
    EXPECT_EQ(level.Get("CoinDrops").GetComponentsInChildren<BoosterGraphics>(true).size(), 1u);
}

TEST_F(Pickups, AClaimRunsWhateverExecutorItWasGivenOrNone) {
    level.AddAsset("data/gift", "{class: BoosterConfig, id: gift, graphics: templates/pickups/coin_look}");
    const BoosterConfig& gift = Assets::current().Load<BoosterConfig>("data/gift");
    level.HitPlayer(50);
    const BoosterItem::Executor executors[] = {nullptr, std::make_shared<CoinsBoosterExecutor>(),
                                               std::make_shared<LifeStealBoosterExecutor>()};
    for (const BoosterItem::Executor& executor : executors) {
        level.First<BoosterSpawner>().Spawn(
            {20, 1, 0}, gift, [&](BoosterItem& item, Vector3) { item.SetExecutor(executor).Claim(); });
    }
    level.Advance(3);
    EXPECT_EQ(coins(), 10);
    // The hit left 50 and life steal gives back 2. The claim without an executor must go through
    // and add nothing.
    EXPECT_EQ(health(), 52);
}

TEST_F(Pickups, ABombWaitsOutItsDelayThenTakesHalfTheHealthOrAShieldPointAndThrows) {
    const std::string bomb = "Bomb: {extends: templates/pickups/bomb, position: [0, 1, 0.5]}";
    level.Load(bomb);
    level.Advance(1.1f);
    EXPECT_EQ(health(), 100);
    level.Advance(1);
    EXPECT_EQ(health(), 50);
    // The bomb lies ahead of the player at z 0.5, so being thrown away from it means going towards
    // negative z.
    EXPECT_LT(level.player().transform().position().z, -2);

    // Loading again brings a new bomb and a player at full health, so the 50 lost above does not
    // carry over.
    level.Load(bomb);
    level.player().damageModule().shield()->Heal(1);
    level.Advance(2);
    EXPECT_EQ(health(), 100);
    EXPECT_EQ(level.player().damageModule().shield()->amount(), 0);
}

TEST_F(Pickups, ThePlacesNearestThePlayerOpenAndCloseWhenClearedOrLeftAlone) {
    level.AddAsset("templates/pair", R"(
components: {BoostersPresetPlace: {}}
children:
  Pair:
    components: {BoosterPreset: {}}
    children:
      A: {extends: templates/pickups/coin, position: [0, 1, 3]}
      B: {extends: templates/pickups/coin, position: [0, 1, -3]}
)");
    level.Load(R"(
Places:
  components: {BoosterPresetsSpawner: {_maxPresetsCount: 2, _newPresetDelay: 1, _onePresetActiveTime: 4.5}}
  children:
    Far: {extends: templates/pair, position: [-30, 0, 0]}
    Near: {extends: templates/pair, position: [5, 0, 0]}
    Mid: {extends: templates/pair, position: [20, 0, 0]}
)");
    // Joins the names in hierarchy order (Far, Near, Mid), whatever order the places opened in.
    const auto open = [&] {
        std::string names;
        for (const Ref<BoosterPreset>& preset :
             level.Get("Places").GetComponentsInChildren<BoosterPreset>()) {
            names += preset->transform().parent()->object().name();
        }
        return names;
    };
    EXPECT_EQ(open(), "Near");
    level.Advance(3.1f);
    EXPECT_EQ(open(), "NearMid");

    // A claim buys its preset the whole time again.
    Visit(level.Get<BoosterItem>("Places/Near/Pair/A"));
    level.player().transform().setPosition({-20, 1, 0});
    level.Advance(2.5f);
    // About 5.7 seconds have passed. Near was open from the start and would have closed at 4.5
    // without the claim; Mid had no claim and has run out.
    EXPECT_EQ(open(), "Near");
    level.Advance(0.5f);
    EXPECT_EQ(open(), "FarNear");

    Visit(level.Get<BoosterItem>("Places/Near/Pair/B"));
    EXPECT_EQ(open(), "Far");

    // It opens again around the player, armed anew.
    level.Advance(3.5f);
    // The player still stands where B lies, so the reopened B is claimed without a move: three
    // claims of 5 make 15.
    EXPECT_EQ(coins(), 15);
}

}  // namespace
}  // namespace minnow
