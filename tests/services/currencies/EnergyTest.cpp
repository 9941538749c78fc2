/*
 * Tests energy that refills with time: a maximum of 5, and a point back every 60 s. Time passes in
 * two ways: Advance plays frames, while the host's PassTime moves the clock without any, as when
 * the game is closed or in the background. The tests spend through the model, let time pass, then
 * read the amount or the texts of the counter, the timer and the button.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/currencies/CurrenciesSettings.h"
#include "services/currencies/CurrencyWorld.h"
#include "services/currencies/energy/EnergyButton.h"

namespace minnow {
namespace {

class Energy : public testing::Test {
protected:
    Energy() {
        // Frames of a tenth of a second make the long waits cheap. The settings must be added
        // before Load, whose scene relies on them.
        world.frameTime = 0.1f;
        world.AddAsset("Settings/CurrenciesSettings",
                       "{class: CurrenciesSettings, energyMaxAmount: 5, energyRespawnInterval: 60}");
        Load();
    }

    void Load() {
        world.LoadScene(R"(
Clock: {components: {TimeFetcher: {}}}
Services: {components: {EnergyCurrencyInstaller: {}, InstanceInstaller: {_instances: [Flight#EnergyCurrencyFlyInAnimation]}}}
Counter: {extends: counter, components: {EnergyCurrencyDisplay: {_iconRect: ./Icon, _amountText: .}}}
Timer: {components: {Text: {}, EnergyCurrencyTimer: {_timerText: .}}}
Play: {components: {Button: {}, Text: {}, EnergyButton: {_priceText: .}}}
Flight: {extends: flight, components: {EnergyCurrencyFlyInAnimation: )" +
                        CurrencyWorld::FlyIn(5) + "}}");
    }

    // The clock moves after the restart and before Load, so the time counts as spent away.
    // Negative seconds set it back.
    void ComeBackAfter(int seconds) {
        world.Restart();
        world.host.PassTime(seconds);
        Load();
    }

    CurrencyModel& energy() const { return world.Resolve<EnergyCurrencyModel>(); }
    const std::string& text(const char* path) const { return world.Get<Text>(path).text(); }

    CurrencyWorld world;
};

// The timer counts down to full energy, not to the next point: with 2 points missing, 120 - 58.5 s
// leaves 61.5, shown as "01:01". The first point is back by 60.5 s and the second by 121.5 s.
TEST_F(Energy, StartsFullAndComesBackAPointAtATime) {
    EXPECT_EQ(text("Counter"), "5/5");
    // The second time, it is spent just after it has filled up.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(world.Get("Timer").activeSelf());
        energy().Use(2);
        EXPECT_TRUE(world.Get("Timer").activeSelf());
        world.Advance(58.5f);
        EXPECT_EQ(text("Counter"), "3/5");
        EXPECT_EQ(text("Timer"), "01:01");
        world.Advance(2);
        EXPECT_EQ(text("Counter"), "4/5");
        world.Advance(61);
        EXPECT_EQ(text("Counter"), "5/5");
    }
}

// From 1 point, 90 s give one more and leave 30 s over. These still count after the launch, so
// another 31 s complete the next point. 100'000 s would be worth 1666 points, but the amount stops
// at 5.
TEST_F(Energy, TimeAwayCountsUpToTheMaximum) {
    energy().Use(4);
    ComeBackAfter(90);
    EXPECT_EQ(energy().amount(), 2);
    world.Advance(31);
    EXPECT_EQ(energy().amount(), 3);
    ComeBackAfter(100'000);
    EXPECT_EQ(energy().amount(), 5);
}

TEST_F(Energy, AFirstRefillTopsUpWhatIsThereToTheMaximum) {
    energy().Use(3);
    world.Restart();
    SaveFile saved(world.host.dataFolder / SavePaths::crossLevelDefaultFile);
    // Without a start time the next launch counts as a first refill. It fills the 2 points left up
    // to 5 and doesn't add 5 to them.
    saved.DeleteKey("EnergyRefillStartTime");
    saved.Store();
    Load();
    EXPECT_EQ(energy().amount(), 5);
}

TEST_F(Energy, AClockSetBackEarnsNothing) {
    energy().Use(4);
    // The wait starts anew from the earlier clock: the next point comes 60 s after the launch, not
    // after the 600 s have been made up as well.
    ComeBackAfter(-600);
    world.Advance(59);
    EXPECT_EQ(energy().amount(), 1);
    world.Advance(2);
    EXPECT_EQ(energy().amount(), 2);
}

TEST_F(Energy, TheTimerStopsAtZeroAfterTimeInTheBackground) {
    energy().Use(1);
    // The refill needs 60 s and 200 pass before a single frame runs, so the remaining time is
    // below zero when the timer next draws it.
    world.host.PassTime(200);
    world.Step();
    EXPECT_EQ(text("Timer"), "00:00");
}

TEST_F(Energy, NeedsAnInterval) {
    world.AddAsset("instant", "{class: CurrenciesSettings, energyMaxAmount: 5, energyRespawnInterval: 0}");
    EXPECT_THROW(Assets::current().Load<CurrenciesSettings>("instant"), ContentError);
}

// Two clicks in a row take the price of 2 once: 5 becomes 3, not 1. The price counts down to "0"
// by the time the energy is collected, then shows "2" again for the next use. The flight takes
// about a second, which Advance(2) covers.
TEST_F(Energy, AButtonChargesOnceAndCountsItsPriceDown) {
    EnergyButton& play = world.Get<EnergyButton>("Play");
    const Button& button = world.Get<Button>("Play");
    std::string textWhenCollected;
    play.onEnergyCollected.On(play, [&] { textWhenCollected = text("Play"); });
    play.Initialize(2);

    button.onClick.Invoke();
    button.onClick.Invoke();
    world.Advance(2);
    EXPECT_EQ(energy().amount(), 3);
    EXPECT_EQ(textWhenCollected, "0");
    EXPECT_EQ(text("Play"), "2");

    // Leaves 1, less than the price, so the button is disabled and its price turns red.
    energy().Use(2);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(text("Play"), "<color=red>2</color>");
}

}  // namespace
}  // namespace minnow
