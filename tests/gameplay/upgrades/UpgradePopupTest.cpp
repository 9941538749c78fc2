/*
 * Plays the popup in a test level and checks what a player would see, hear and pay. Offer writes
 * the upgrades and the rarity chances as assets, restarts and loads the level with them, and
 * subscribes to the popup's picks. A test then shows the popup, steps the level through intro,
 * spin and choice, and taps cards or buttons. The checks made in mid-spin depend on the seconds
 * advanced before them, so a changed wait shifts those that follow.
 */
#include <map>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/upgrades/RewardSelector.h"
#include "gameplay/upgrades/SelectUpgradesManager.h"
#include "gameplay/upgrades/SelectableUpgradeManager.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "gameplay/upgrades/popup/UpgradeRollView2D.h"
#include "services/currencies/CurrencyDisplay.h"
#include "services/currencies/CurrencyFlyInAnimation.h"
#include "services/pause/PauseManager.h"
#include "support/Finger.h"
#include "support/RecordingSoundDevice.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::UnorderedElementsAre;

const std::string kWindow = "UpgradePopup/Content/Window/";
// Tests add to this to land inside the spin: 0.2 s past it the first badge still reads FINE, and
// 0.6 s later RARE.
constexpr float kIntro = 1.05f;  // seconds

/// The shipped popup in the arena, over a list of upgrades that the test writes.
struct UpgradePopup : testing::Test {
    struct Upgrade {
        // Serves as the id too, so upgrades with the same line draw on one budget. Together with
        // the rarity it forms the description: "a" and "Epic" give "a Epic".
        const char* line;
        const char* rarity;
        int maxUses = 99;
        int minLevel = 0;
    };

    /// `chances` are those of Epic and Rare.
    void Offer(const std::vector<Upgrade>& upgrades, Vector2 chances) {
        std::string items;
        for (const Upgrade& upgrade : upgrades) {
            // Doubled braces come out as single ones, and the numbered fields let the line and the
            // rarity be used twice.
            items += fmt::format(R"(
    - {{class: SelectableUpgradeConfig, rarity: {1}, description: {0} {1}, icon: sprites/tooth, levelLimit: true,
       minLevel: {3}, variationConfig: {{class: UpgradesVariationConfig, id: {0}, maxUses: {2}}},
       executor: {{class: ReviveUpgradeExecutor}}}})",
                                 upgrade.line, upgrade.rarity, upgrade.maxUses, upgrade.minLevel);
        }
        level.AddAsset("data/upgrades/all", "class: SelectableUpgradeConfigsGroup\nitems:" + items);
        level.AddAsset("data/upgrades/chances",
                       fmt::format("{{class: UpgradeDropChances, _chances: [{{rarity: Epic, chance: {}}}, "
                                   "{{rarity: Rare, chance: {}}}, {{rarity: Fine}}]}}",
                                   chances.x, chances.y));
        // The assets must be in place before this. The popup is looked up after the load, so that
        // the subscription is on the loaded level's popup.
        level.Restart();
        level.Load();
        popup().onSelect.On(
            popup(), [this](Ref<SelectableUpgradeConfig> pick) { picks.push_back(pick->description); });
    }
    void OfferThreeEpics() { Offer({{"a", "Epic"}, {"b", "Epic"}, {"c", "Epic"}}, {1, 1}); }

    SelectUpgradePopUp& popup() const { return level.First<SelectUpgradePopUp>(); }
    SelectableUpgradeView& card(int index) const { return *popup().upgradeViews()[index]; }
    CurrencyModel& coins() const { return popup().currencyDisplay()->currencyPresenter().model(); }
    bool paused() const { return level.First<PauseManager>().pauseBlocker.isBlocked(); }
    bool AdvanceToChoice() {
        return level.AdvanceUntil([this] { return card(0).button().interactable(); });
    }
    void TapCard(int index) { Tap(level, ScreenPointOf(card(index).transform())); }
    std::string Badge(int index) const {
        return card(index).transform().Find("Body/Badge/Label")->GetComponent<Text>()->text();
    }
    // Reads the active cards in card order, since a card left without an upgrade is hidden but
    // stays in the list.
    std::vector<std::string> Offered() const {
        std::vector<std::string> offered;
        for (const Ref<SelectableUpgradeView>& view : popup().upgradeViews()) {
            if (view->object().activeInHierarchy()) {
                offered.push_back(view->config()->description);
            }
        }
        return offered;
    }

    std::vector<std::string> picks;
    // Declared before the level so that it is destroyed after it: the level's host keeps a pointer
    // to it once a test has set it.
    RecordingSoundDevice speaker;
    TestLevel level;
};

TEST_F(UpgradePopup, TheChancesAreInclusiveThresholdsOnOneDraw) {
    Offer({{"a", "Fine"}}, {0, 0.25f});
    std::map<Rarity, float> percent;
    for (int draw = 0; draw < 100'000; ++draw) {
        // Each of the 100,000 draws adds 0.001, so the map sums to about 100 and reads as percent.
        percent[level.First<RewardSelector>().GetRandomRarity()] += 0.001f;
    }
    // Epic has a chance of 0 and still comes up about once in a hundred, since a draw equal to the
    // threshold passes it. Rare's 0.25 then covers 25 hundredths beyond that.
    EXPECT_NEAR(percent[Rarity::Epic], 1, 0.2);
    EXPECT_NEAR(percent[Rarity::Rare], 25, 0.5);

    EXPECT_THAT(level.ErrorsOf("It: {components: {RewardSelector: {_dropChances: {class: UpgradeDropChances, "
                               "_chances: [{rarity: Fine, chance: 1}]}}}}"),
                HasSubstr("needs a chance for each"));
}

TEST_F(UpgradePopup, ALineIsOfferedWhileItsBudgetCoversTheRarityAndASingleUseLineOnce) {
    // The expectations below imply the prices: an Epic takes 4 of a line's budget, as "poor" with
    // 3 cannot have one, while "a" goes from 5 to 1, enough for a Fine but not for a Rare. "once"
    // has a budget of 1 and is offered all the same, then is gone after one use.
    Offer({{"a", "Fine", 5}, {"a", "Rare", 5}, {"a", "Epic", 5}, {"once", "Epic", 1}, {"poor", "Epic", 3}},
          {1, 1});
    SelectableUpgradeManager& budgets = level.First<SelectableUpgradeManager>();
    const auto& all = budgets.allConfigs;
    EXPECT_THAT(budgets.GetAvailableUpgrade(), ElementsAre(all[0], all[1], all[2], all[3]));
    budgets.Use(*all[2]);
    budgets.Use(*all[3]);
    EXPECT_THAT(budgets.GetAvailableUpgrade(), ElementsAre(all[0]));
    budgets.Use(*all[0]);
    EXPECT_THAT(budgets.GetAvailableUpgrade(), ElementsAre());
}

TEST_F(UpgradePopup, TheReelsStopOnTheOfferAndOnlyThenOneTapPicksAndAppliesIt) {
    OfferThreeEpics();
    popup().Show();
    level.Advance(kIntro + 0.2f);
    EXPECT_TRUE(paused());
    EXPECT_EQ(Badge(0), "FINE");
    level.Advance(0.6f);
    EXPECT_EQ(Badge(0), "RARE");
    // The reels are still turning, so this tap must pick nothing.
    TapCard(0);
    EXPECT_THAT(picks, ElementsAre());

    ASSERT_TRUE(AdvanceToChoice());
    EXPECT_THAT(Offered(), UnorderedElementsAre("a Epic", "b Epic", "c Epic"));
    for (int index = 0; index < 3; ++index) {
        const auto inWindow =
            card(index).GetComponentInChildren<UpgradeRollView2D>()->GetVisibleSlotPoints(1)[0];
        // The slot resting in the window must hold the very upgrade that the card will hand out,
        // and a height near 0 shows that the reel stopped centred on it.
        EXPECT_EQ(inWindow->config(), card(index).config());
        EXPECT_NEAR(inWindow->transform().localPosition().y, 0, 0.01);
        EXPECT_EQ(Badge(index), "EPIC");
    }

    TapCard(1);
    TapCard(2);
    // Only the first of the two taps counts. The order of the upgrades on the cards is not fixed,
    // so the expected pick is read from the card itself.
    EXPECT_THAT(picks, ElementsAre(card(1).config()->description));
    level.Advance(1.5f);
    // The offered upgrades carry a revive executor, so exactly 1 shows that the pick was applied
    // once.
    EXPECT_EQ(level.player().healthModule().revivesAmount(), 1);
    EXPECT_FALSE(paused());
}

TEST_F(UpgradePopup, TheReelsTickEverSlowerUntilTheyStopAndEveryStepAndStopIsHeard) {
    level.host.devices.sound = &speaker;
    OfferThreeEpics();
    popup().Show();
    const auto ticksDuring = [&](float seconds) {
        const int before = speaker.PlaysOf("reel_tick");
        level.Advance(seconds);
        return speaker.PlaysOf("reel_tick") - before;
    };
    level.Advance(kIntro);
    // Both windows last 0.4 s, this one from the end of the intro and the other 1.4 s after it, so
    // their counts compare as speeds.
    const int early = ticksDuring(0.4f);
    level.Advance(1);
    const int late = ticksDuring(0.4f);
    // Without this, reels that had already stopped would pass the next check with 0 ticks.
    EXPECT_GT(late, 0);
    EXPECT_GT(early, late);

    ASSERT_TRUE(AdvanceToChoice());
    EXPECT_EQ(ticksDuring(1), 0);
    EXPECT_EQ(speaker.PlaysOf("reel_stop"), 3);
    // From Fine by way of Rare to Epic is two steps, on three cards.
    EXPECT_EQ(speaker.PlaysOf("rarity_step"), 3 * 2);
}

TEST_F(UpgradePopup, SkippingLandsOnTheFinalRarityAndTheNextOfferStartsFromFine) {
    OfferThreeEpics();
    int reveals = 0;
    card(0).rotator().onComplete.On(popup(), [&] { ++reveals; });
    popup().Show();
    level.Advance(kIntro + 0.5f);  // in the middle of a shake
    Tap(level, kWindow + "Skip");
    EXPECT_TRUE(card(2).button().interactable());
    EXPECT_EQ(Badge(2), "EPIC");
    // The skip came in mid-shake, so the shake's offset has to be taken back or the card would
    // stay askew.
    EXPECT_EQ(card(2).rotator().transform().localPosition(), Vector3(0));
    level.Advance(3);
    // Three seconds are enough for a leftover animation to finish, and a skipped one must not
    // announce its completion late.
    EXPECT_EQ(reveals, 0);

    // A new spin has to undo what the last one left on the card: the EPIC badge and the lit second
    // star.
    popup().StartRotate();
    EXPECT_EQ(Badge(2), "FINE");
    EXPECT_FALSE(card(2).transform().Find("Body/Stars/Second/Lit")->object().activeSelf());
}

TEST_F(UpgradePopup, ARerollIsForSaleOnlyBetweenTheStopAndThePick) {
    OfferThreeEpics();
    coins().Earn(120);
    popup().Show();
    level.Advance(kIntro + 0.2f);
    Tap(level, kWindow + "Reroll");
    EXPECT_EQ(coins().amount(), 120);

    ASSERT_TRUE(AdvanceToChoice());
    Tap(level, kWindow + "Reroll");
    Tap(level, kWindow + "Reroll");
    // 120 less one price of 50. The first tap sets the reels turning again, so the second finds
    // the reroll closed.
    EXPECT_EQ(coins().amount(), 70);
    // The reveal that the reroll cut short must not hide the new reel.
    level.Advance(kIntro + 0.2f);
    EXPECT_TRUE(card(0).GetComponentInChildren<UpgradeRollView2D>());

    ASSERT_TRUE(AdvanceToChoice());
    TapCard(0);
    Tap(level, kWindow + "Reroll");
    EXPECT_EQ(coins().amount(), 70);

    level.Advance(1.5f);
    // Leaves 49 of the 70 coins, one short of the price.
    coins().Use(21);
    popup().Show();
    ASSERT_TRUE(AdvanceToChoice());
    EXPECT_FALSE(popup().rerollButton().interactable());
}

// Coins that keep flying while the popup opens, pauses the level, spins, raises the counter over its veil,
// sells a reroll and closes: what the counter shows falls only when the reroll is paid, and by no more than
// its price.
TEST_F(UpgradePopup, TheCounterNeverFallsUnlessARerollIsPaid) {
    OfferThreeEpics();
    coins().Earn(285);
    SoftCurrencyFlyInAnimation& flight = level.First<SoftCurrencyFlyInAnimation>();
    const Vector3 kill = level.player().transform().position() + Vector3(2, 0, 2);
    const Text& label = popup().currencyDisplay()->amountText();
    int shown = std::stoi(label.text());
    std::vector<int> falls;
    int drops = 0;
    bool raining = true;
    // Runs for that long, or for 0 until the cards can be tapped, with a drop of 10 coins every 15 frames.
    const auto watch = [&](float seconds) {
        for (float left = seconds > 0 ? seconds : 10; left > 0; left -= level.frameTime) {
            if (raining && Time::frameCount() % 15 == 0) {
                flight.Add(10, kill);
                ++drops;
            }
            level.Step();
            const int now = std::stoi(label.text());
            // Compared with the frame before, not with the start, so that a fall shows even while
            // the total is rising.
            if (now < shown) {
                falls.push_back(shown - now);
            }
            shown = now;
            if (seconds == 0 && card(0).button().interactable()) {
                return true;
            }
        }
        // A timed run succeeds once its time is up. A wait for the cards that gets here has used
        // up its 10 seconds, and its false ends the test.
        return seconds > 0;
    };

    watch(0.5f);
    popup().Show();
    ASSERT_TRUE(watch(0));
    watch(0.2f);
    EXPECT_THAT(falls, ElementsAre());

    Tap(level, kWindow + "Reroll");
    ASSERT_TRUE(watch(0));
    watch(0.2f);
    TapCard(0);
    watch(0.5f);
    raining = false;
    watch(2);
    // Coins may land in the frame of the payment.
    EXPECT_THAT(falls, ElementsAre(AllOf(Gt(40), Le(50))));
    // With 12 drops, for example, 285 + 120 - 50 = 355.
    EXPECT_EQ(coins().amount(), static_cast<float>(285 + 10 * drops - 50));
    // The last drop was two seconds ago, so the coins have landed and the label must agree with
    // the balance.
    EXPECT_EQ(shown, 285 + 10 * drops - 50);
}

TEST_F(UpgradePopup, ShortOfUpgradesItTakesLowerThenHigherRaritiesThenHidesCardsThenCloses) {
    // "later" asks for level 5 and must stay out of the offers below. The others can be picked
    // once each.
    Offer({{"e", "Epic", 1}, {"f", "Fine", 1}, {"r", "Rare", 1}, {"later", "Rare", 1, 5}}, {0, 1});
    const std::vector<std::string> offers[] = {
        {"r Rare", "f Fine", "e Epic"}, {"f Fine", "e Epic"}, {"e Epic"}};
    for (const std::vector<std::string>& offer : offers) {
        popup().Show();
        ASSERT_TRUE(AdvanceToChoice());
        // Card order matters here: with the one Rare placed, the next card goes down to Fine and
        // the last up to Epic. The tap on the first card then takes its upgrade out of the next
        // offer.
        EXPECT_EQ(Offered(), offer);
        TapCard(0);
        level.Advance(1.5f);
    }
    popup().Show();
    // Nothing is left to offer, so the popup has to close by itself and lift the pause without a
    // tap.
    level.Advance(kIntro + 0.5f);
    EXPECT_TRUE(popup().isHidden());
    EXPECT_FALSE(paused());
}

TEST_F(UpgradePopup, HidingEndsTheIntroOrTheSpin) {
    OfferThreeEpics();
    int announcements = 0;
    popup().onRotateStart.On(popup(), [&] { ++announcements; });
    popup().onRotateEnd.On(popup(), [&] { ++announcements; });
    // 0.5 s falls inside the intro of 1.05 s, and 1.35 s inside the spin.
    for (const float shownFor : {0.5f, kIntro + 0.3f}) {
        popup().Show();
        level.Advance(shownFor);
        popup().Hide();
        // The spin may have been announced before the popup was hidden, and only what follows
        // Hide() counts.
        announcements = 0;
        TapCard(0);
        level.Advance(4);
        EXPECT_EQ(announcements, 0);
        EXPECT_THAT(picks, ElementsAre());
    }
}

TEST_F(UpgradePopup, QueuedSelectionsFollowEachOtherWithTheClockStopped) {
    OfferThreeEpics();
    auto& queue =
        *level.Spawn("components: {SelectUpgradesManager: {}}").GetComponent<SelectUpgradesManager>();
    queue.SelectUpgrade();
    // Asked for before the first selection is over, so it has to wait its turn instead of being
    // dropped.
    queue.SelectUpgrade();
    for (int selection = 0; selection < 2; ++selection) {
        ASSERT_TRUE(AdvanceToChoice());
        // The popup's own animations must run at a time scale of 0, or the second choice would not
        // be reached.
        EXPECT_EQ(Time::timeScale(), 0);
        TapCard(0);
        level.Advance(1);
    }
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_TRUE(popup().isHidden());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace minnow
