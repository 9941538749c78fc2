/*
 * Flies currency items across a canvas and checks who receives what, where and when. The fixture
 * loads a screen with a counter and a flight, a test starts items through the animation or its
 * pool, and the clock then runs until they land. The currency model is credited at the start,
 * while the counter follows the landings.
 */
#include "engine/camera/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/currencies/CurrencyFlyInAnimation.h"
#include "services/currencies/CurrencyWorld.h"

namespace minnow {
namespace {

using testing::ElementsAre;

class FlyIn : public testing::Test {
protected:
    // May be called again within a test to replace the scene; fetch references into the scene anew
    // afterwards.
    SoftCurrencyFlyInAnimation& Load(int maxItems) {
        world.LoadScene(R"(
Eye: {position: [0, 0, -10], components: {Camera: {}}}
Services: {components: {SoftCurrencyInstaller: {}}}
Screen:
  components: {RectTransform: {}, Canvas: {}}
  children:
    Counter: {extends: counter, components: {SoftCurrencyDisplay: {_iconRect: ./Icon, _amountText: .}}}
    Flight: {extends: flight, components: {SoftCurrencyFlyInAnimation: )" +
                        CurrencyWorld::FlyIn(maxItems) + "}}");
        return world.First<SoftCurrencyFlyInAnimation>();
    }

    std::vector<Ref<CanvasAnimateItem>> flying() const {
        return world.Get("Screen").GetComponentsInChildren<CanvasAnimateItem>();
    }

    CurrencyWorld world;
};

TEST_F(FlyIn, SpreadsAnAmountOverItsItemsAndLosesNothing) {
    // Shares are positive, so -1 can mark completion in the same list, which also checks that it
    // comes last.
    constexpr int kDone = -1;
    const struct {
        int amount;
        int maxItems;
        // 7 over 3 items gives 2 each, with the remainder of 1 added to the last. 2 with a limit
        // of 5 uses two items, so no share is empty. A limit of 0 still sends one item, and an
        // amount of 0 only reports completion.
        std::vector<int> calls;
    } cases[] = {{7, 3, {2, 2, 3, kDone}}, {2, 5, {1, 1, kDone}}, {7, 0, {7, kDone}}, {0, 5, {kDone}}};
    for (const auto& [amount, maxItems, expected] : cases) {
        std::vector<int> calls;
        SoftCurrencyFlyInAnimation& flyIn = Load(maxItems);
        flyIn.Use(
            amount, flyIn.animationTarget(), [&](int share) { calls.push_back(share); },
            [&] { calls.push_back(kDone); });
        world.Advance(2);
        EXPECT_EQ(calls, expected);
        EXPECT_TRUE(flying().empty());
    }
}

TEST_F(FlyIn, CoinsAreTheirsAtOnceAndFlyFromTheKillToTheCounterWhichCountsThemThere) {
    SoftCurrencyFlyInAnimation& flyIn = Load(2);
    const CurrencyModel& coins = world.Resolve<SoftCurrencyModel>();
    const Text& counter = world.Get<Text>("Screen/Counter");
    const Vector3 kill{1, -2, 0};
    flyIn.Add(10, kill);
    EXPECT_EQ(coins.amount(), 10);
    world.Advance(0.2f);
    ASSERT_EQ(flying().size(), 2);
    const Transform& last = flying().back()->transform();
    EXPECT_LT(distance(Vector2(last.position()), Vector2(Camera::main()->WorldToScreenPoint(kill))), 1);
    EXPECT_EQ(counter.text(), "0");

    ASSERT_TRUE(world.AdvanceUntil([&] { return counter.text() != "0"; }));
    // Two items share the 10 coins, so the first landing shows 5.
    EXPECT_EQ(counter.text(), "5");
    EXPECT_NEAR(Time::time(), 0.05 + 0.2 + 0.75, 0.05);
    // The last item is close behind: within 10 of the target now, and counted 0.1 s later.
    EXPECT_LT(distance(last.position(), flyIn.animationTarget().transform().position()), 10);
    world.Advance(0.1f);
    EXPECT_EQ(counter.text(), "10");
    EXPECT_EQ(coins.amount(), 10);
}

TEST_F(FlyIn, CoinsStillFlyingAreKeptWhenTheSceneEnds) {
    Load(2).Add(10, {1, -2, 0});
    // The first landing comes after about one second, so both items are still in the air when the
    // scene is replaced.
    world.Advance(0.5f);
    Load(2);
    world.Advance(2);
    // The coins were credited when the flight began, so they must be neither lost nor added twice.
    EXPECT_EQ(world.Resolve<SoftCurrencyModel>().amount(), 10);
    EXPECT_EQ(world.Get<Text>("Screen/Counter").text(), "10");
}

TEST_F(FlyIn, ASingleItemIsHandedOverAtItsTarget) {
    SoftCurrencyFlyInAnimation& flyIn = Load(0);
    std::vector<Vector2> arrivals;
    flyIn.UseSingle({120, -80}, flyIn.transform(), {}, [&](CanvasAnimateItem& item) {
        arrivals.push_back(item.rectTransform().anchoredPosition());
    });
    world.Advance(1);
    EXPECT_THAT(arrivals, ElementsAre(Vector2(120, -80)));
    // UseSingle leaves the item on the screen for whoever received it in the callback.
    EXPECT_EQ(flying().size(), 1);
}

TEST_F(FlyIn, AnItemComesBackByItselfOnlyFromTheUseThatAskedForIt) {
    CanvasAnimateItemPool& pool = Load(0).pool();
    // Puts an item through a self-returning use first. If the next Get hands out the same item,
    // the earlier request must not carry over to it.
    pool.Return(pool.Get(true));
    const CanvasAnimateItem& kept = pool.Get(false);
    const CanvasAnimateItem& lent = pool.Get(true);
    world.Step(2);
    EXPECT_TRUE(kept.isTook());
    EXPECT_FALSE(lent.isTook());
}

}  // namespace
}  // namespace minnow
