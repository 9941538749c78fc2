/*
 * Tests a currency from its model to its counters: the saved amount, the events, the texts, and
 * how a counter is raised over a veil and lowered again. The fixture loads three displays of one
 * soft currency, and the tests change the amount through the model that the scene's container
 * resolves. After a restart a test must call Load again before it uses the model or the displays.
 * The fade tests advance in small steps to catch the alpha on its way.
 */
#include <limits>

#include "engine/inject/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/currencies/CurrencyWorld.h"
#include "services/effects/punches/Pulser.h"

namespace minnow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Currency : public testing::Test {
protected:
    Currency() { Load(); }

    void Load() {
        world.LoadScene(R"(
Services: {components: {SoftCurrencyInstaller: {}, HardCurrencyInstaller: {}}}
First: {extends: counter, components: {SoftCurrencyDisplay: {_iconRect: ./Icon, _amountText: .}}}
Main:
  extends: counter
  components: {SoftCurrencyDisplay: {_iconRect: ./Icon, _amountText: ., _mainDisplay: true}}
Last: {extends: counter, components: {SoftCurrencyDisplay: {_iconRect: ./Icon, _amountText: .}}}
)");
    }

    CurrencyModel& coins() const { return world.Resolve<SoftCurrencyModel>(); }

    CurrencyWorld world;
};

// A killed game gets no orderly end, so the amount has to be on disk as soon as it is earned. The
// zero of the hard currency shows that the two are stored apart.
TEST_F(Currency, AnEarnedCoinSurvivesAKilledGame) {
    coins().Earn(25);
    world.Restart(/*killed=*/true);
    Load();
    EXPECT_EQ(coins().amount(), 25);
    EXPECT_EQ(world.Get<Text>("Main").text(), "25");
    EXPECT_EQ(world.Resolve<HardCurrencyModel>().amount(), 0);
}

// onChange comes before earned or used. Earn(-1) and the refused uses announce nothing, and
// `callEvent` false silences earned but not onChange. The last Use(5) finds just 3: the amount
// stops at 0, yet used reports the full 5.
TEST_F(Currency, AnnouncesEachChangeAndNeverGoesIntoDebt) {
    std::vector<std::string> events;
    coins().onChange.On(coins(), [&](float amount) { events.push_back(fmt::format("={:g}", amount)); });
    coins().earned.On(coins(), [&](float amount) { events.push_back(fmt::format("+{:g}", amount)); });
    coins().used.On(coins(), [&](float amount) { events.push_back(fmt::format("-{:g}", amount)); });

    coins().Earn(-1);
    coins().Earn(10);
    for (const float refused : {10.5f, 0.0f, -1.0f}) {
        EXPECT_FALSE(coins().TryUse(refused));
    }
    EXPECT_TRUE(coins().TryUse(10));
    coins().Earn(3, /*callEvent=*/false);
    coins().Use(5);
    EXPECT_THAT(events, ElementsAre("=10", "+10", "=0", "-10", "=3", "=0", "-5"));
}

TEST_F(Currency, AStoredDebtCountsAsNothing) {
    // The file is written between the restart and Load, so the new model is the first to read it.
    world.Restart();
    SaveFile saved(world.host.dataFolder /
                   SavePaths::GetFile(SavePaths::crossLevelFolder, "Currencies.save"));
    saved.Write("SoftCurrencyAmount", -40.0f);
    saved.Store();
    Load();
    EXPECT_EQ(coins().amount(), 0);
    // Gives 10 and not -30: the debt is dropped on reading and doesn't eat later earnings.
    coins().Earn(10);
    EXPECT_EQ(coins().amount(), 10);
    EXPECT_EQ(world.Get<Text>("Main").text(), "10");
}

TEST_F(Currency, RefusesWhatIsNotAFiniteNumber) {
    using Limits = std::numeric_limits<float>;
    coins().Earn(7);
    // NaN needs a check of its own: it compares false with every number, so tests such as `amount
    // <= 0` don't catch it. Errors are taken in each pass, so every amount has to log its own.
    for (const float amount : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
        coins().Earn(amount);
        coins().Use(amount);
        coins().setAmount(amount);
        EXPECT_FALSE(coins().TryUse(amount));
        EXPECT_EQ(coins().amount(), 7);
        EXPECT_THAT(world.TakeErrors(), HasSubstr("finite"));
    }
}

TEST_F(Currency, EveryLivingDisplayShowsTheWholeAmountAndPulses) {
    EXPECT_EQ(world.Resolve<SoftCurrencyPresenter>().mainDisplay().get(),
              &world.Get<CurrencyDisplay>("Main"));
    // The remaining displays must still hear of changes once one of them is gone.
    DestroyNow(world.Get("First"));
    for (const auto& [amount, text] : {std::pair{999.7f, "999"}, {1234.9f, "1.2K"}}) {
        // Gives the last pulse time to die down, so a scale above 1 comes from the change that
        // follows. Texts are cut and not rounded: 999.7 shows as "999", 1234.9 as "1.2K".
        world.Advance(1);
        coins().setAmount(amount);
        EXPECT_EQ(world.Get<Text>("Last").text(), text);
        EXPECT_GT(world.Get<Pulser>("Last").scale(), 1);
    }
}

// A counter that heard of a spend through another model only at its own model's next write would fall then,
// when nothing was spent.
TEST_F(Currency, EveryModelOfTheKeyAnnouncesAWriteThroughAnother) {
    coins().Earn(100);
    // Made outside the container, but with the same stored key. Its spend takes 100 to 50, and the
    // coin earned through the first model makes 51 on both sides.
    SoftCurrencyModel other;
    std::vector<float> heard;
    other.onChange.On(other, [&](float amount) { heard.push_back(amount); });
    other.Use(50);
    EXPECT_EQ(world.Get<Text>("Main").text(), "50");
    coins().Earn(1);
    EXPECT_EQ(world.Get<Text>("Main").text(), "51");
    // Another currency's write must stay unheard, so no 7 appears in the list.
    world.Resolve<HardCurrencyModel>().Earn(7);
    EXPECT_THAT(heard, ElementsAre(50, 51));
}

TEST_F(Currency, ADisplayStaysRaisedWhileAnySenderAsks) {
    CurrencyDisplay& display = world.Get<CurrencyDisplay>("Main");
    display.OverrideSortOrder("reels");
    display.OverrideSortOrder("shop");
    display.ReturnSortOrder("reels");
    EXPECT_TRUE(world.Get<Canvas>("Main").overrideSorting());
    display.ReturnSortOrder("shop");
    EXPECT_FALSE(world.Get<Canvas>("Main").overrideSorting());
}

// The bounds on alpha are wide, as just the course of the fade matters: between 0.2 and 0.9 after
// 0.1 s, above 0.5 after 0.2 s. A fade begun again by the second sender would be back at its first
// value and could miss the last bound.
TEST_F(Currency, ARaisedDisplayBrightensOutOfTheVeilAndShowsWholeUnderIt) {
    CurrencyDisplay& display = world.Get<CurrencyDisplay>("Main");
    const CanvasGroup& group = world.Get<CanvasGroup>("Main");
    display.OverrideSortOrder("reels");
    world.Advance(0.1f);
    EXPECT_GT(group.alpha(), 0.2f);
    EXPECT_LT(group.alpha(), 0.9f);
    display.OverrideSortOrder("shop");  // already raised: no second fade
    world.Advance(0.1f);
    const float fading = group.alpha();
    EXPECT_GT(fading, 0.5f);
    // Lowered in the middle of the fade, with no frame in between, the display must jump to full
    // alpha, or it would stay half transparent.
    display.ReturnSortOrder("reels");
    display.ReturnSortOrder("shop");
    EXPECT_EQ(group.alpha(), 1);
    display.OverrideSortOrder("reels");
    world.Advance(1);
    EXPECT_EQ(group.alpha(), 1);
}

TEST_F(Currency, UnderAVeilThatStaysADisplayFadesBeforeItGoesBehind) {
    CurrencyDisplay& display = world.Get<CurrencyDisplay>("Main");
    const CanvasGroup& group = world.Get<CanvasGroup>("Main");
    const Canvas& canvas = world.Get<Canvas>("Main");
    display.OverrideSortOrder("reels");
    world.Advance(1);
    // Unlike ReturnSortOrder, this keeps the canvas raised until the fade is over. Within 0.4 s in
    // all, the canvas is lowered and the alpha is back at 1.
    display.SinkSortOrder("reels");
    world.Advance(0.1f);
    EXPECT_TRUE(canvas.overrideSorting()) << "still over the veil, as it fades";
    EXPECT_LT(group.alpha(), 0.9f);
    EXPECT_GT(group.alpha(), 0.2f);
    world.Advance(0.3f);
    EXPECT_FALSE(canvas.overrideSorting());
    EXPECT_EQ(group.alpha(), 1);

    // Raised again while it sinks, it brightens from where it was; lowered outright, it goes at once.
    display.OverrideSortOrder("reels");
    world.Advance(1);
    display.SinkSortOrder("reels");
    world.Advance(0.1f);
    // Kept for comparison: a fade that began again from the start would fall below this value.
    const float sinking = group.alpha();
    display.OverrideSortOrder("reels");
    world.Advance(0.05f);
    EXPECT_GT(group.alpha(), sinking);
    // Long enough for the abandoned sinking to have ended, had it gone on; it must not lower the
    // canvas after all.
    world.Advance(1);
    EXPECT_TRUE(canvas.overrideSorting());
    EXPECT_EQ(group.alpha(), 1);
    display.SinkSortOrder("reels");
    world.Advance(0.1f);
    display.ReturnSortOrder("reels");
    EXPECT_FALSE(canvas.overrideSorting());
    EXPECT_EQ(group.alpha(), 1);
    // Nor may a fade that was cut short touch the alpha later.
    world.Advance(1);
    EXPECT_EQ(group.alpha(), 1);
}

}  // namespace
}  // namespace minnow
