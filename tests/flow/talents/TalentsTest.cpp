/*
 * Buys talents in the menu and checks stars, coins, cards and saved files, also when the game ends
 * halfway through a purchase. A press on the draw button saves the star before onDraw is raised
 * and takes the price after it; the talent list counts the star once the popup has ended. Tests
 * use onDraw to look at or copy the state between those two steps. Later ones set stars directly
 * and check what the draw, a card or a level makes of them.
 */
#include "engine/ui/Button.h"
#include "flow/menu/TestMenu.h"
#include "flow/talents/DrawTalentButton.h"
#include "flow/talents/cards/TalentCardView.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/ShieldModule.h"
#include "services/views/ViewPresenter.h"

namespace minnow {
namespace {

using testing::EndsWith;

const std::string& kDraw = TestMenu::kDraw;
const std::string kGrid = TestMenu::kSafe + "Talents/Content/Cards";

// Looked up afresh on each call, since the cards change when the page opens or a draw is
// collected.
std::vector<Ref<TalentCardView>> Cards(const TestMenu& menu) {
    return menu.Get(kGrid).GetComponentsInChildren<TalentCardView>();
}

TEST(Talents, TheFirstDrawIsEpicAndTurnsTheFirstCardWhenItIsCollected) {
    TestMenu menu(1000);
    menu.OpenTab("Talents");
    const float price = menu.First<DrawTalentButton>().GetPrice();
    menu.Press(kDraw);
    EXPECT_EQ(menu.coins(), 1000 - price);
    EXPECT_GT(std::stof(menu.TextAt(kDraw + "/Row/Price")), price);
    // The star is on disk already, but the talent list does not count it until the popup ends.
    EXPECT_EQ(menu.stars(), 0);
    const Ref<TalentConfig> drawn =
        menu.Get<TalentCardView>("DrawPopup/Content/Window/Cards/New/Card").config();
    EXPECT_EQ(drawn->rarity(), Rarity::Epic);

    menu.Collect();
    ASSERT_EQ(Cards(menu).size(), 9);
    EXPECT_EQ(Cards(menu)[0]->config(), drawn);
    EXPECT_FALSE(Cards(menu)[1]->config());
    EXPECT_THAT(drawn->id(), EndsWith("_Epic"));
    EXPECT_EQ(Saves().File("Saves/Game/Talents.save").Read<int>(drawn->id()), 1);
}

TEST(Talents, APaidDrawGivesOneStarHoweverThePopupEnds) {
    TestMenu menu(10000);
    // Each ending leaves the popup in another way, the last by the scene change that Visit makes.
    // One menu runs through all four, so the total must grow by exactly one per paid draw.
    const std::function<void()> endings[] = {[&] { menu.Relaunch(true); }, [&] { menu.Relaunch(); },
                                             [&] { menu.Collect(); }, [] { /* the scene changes */ }};
    int draws = 0;
    for (const auto& end : endings) {
        menu.OpenTab("Talents");
        menu.Press(kDraw);
        end();
        menu.Visit();
        EXPECT_EQ(menu.stars(), ++draws);
    }
}

TEST(Talents, TheStarIsOnDiskBeforeItsPriceIsTaken) {
    TestMenu menu(1000);
    menu.OpenTab("Talents");
    const std::filesystem::path stars = menu.host.dataFolder / "Saves/Game/Talents.save";
    ASSERT_FALSE(exists(stars));
    bool savedFirst = false;
    DrawTalentButton& button = menu.First<DrawTalentButton>();
    // savedFirst stays false if the event never comes, if the file is missing or if the coins have
    // gone already.
    button.onDraw.On(&button, [&] { savedFirst = exists(stars) && menu.coins() == 1000; });
    menu.Press(kDraw);
    EXPECT_TRUE(savedFirst);
}

TEST(Talents, AKillBetweenTheStarAndItsPriceIsSettledAtTheNextStart) {
    TestMenu menu(1000);
    menu.OpenTab("Talents");
    DrawTalentButton& button = menu.First<DrawTalentButton>();
    const float price = button.GetPrice();
    const std::filesystem::path saves = menu.host.dataFolder / "Saves";
    const std::filesystem::path atTheKill = menu.host.dataFolder / "AtTheKill";
    // The copy goes beside the Saves folder, not into it, and holds the star but not yet the
    // payment.
    button.onDraw.On(&button, [&] { copy(saves, atTheKill, std::filesystem::copy_options::recursive); });
    menu.Press(kDraw);

    menu.Restart(true);
    // The folder must go first, because renaming onto a directory with files in it fails. Startup
    // then finds the copy as its saves.
    remove_all(saves);
    rename(atTheKill, saves);
    menu.Enter("startup");
    menu.Visit();
    EXPECT_EQ(menu.stars(), 1);
    EXPECT_EQ(menu.coins(), 1000 - price);
    EXPECT_GT(menu.First<DrawTalentButton>().GetPrice(), price);
    // A further launch must not take the price again.
    menu.Relaunch();
    menu.Visit();
    EXPECT_EQ(menu.coins(), 1000 - price);
}

TEST(Talents, AClickWhileThePopupIsOpenOrFadingCostsNothing) {
    TestMenu menu(1000);
    menu.OpenTab("Talents");
    menu.Press(kDraw);
    const int left = menu.coins();
    // Invoking the click needs no touch, so it reaches the button behind the open popup, and again
    // while that fades.
    menu.Get<Button>(kDraw).onClick.Invoke();
    Tap(menu, "DrawPopup/Content/Window/Done");
    menu.Get<Button>(kDraw).onClick.Invoke();
    menu.Advance(1);
    EXPECT_EQ(menu.coins(), left);
    EXPECT_EQ(menu.stars(), 1);
}

TEST(Talents, EveryDrawGivesAStarUntilAllAreFullAndThenTheButtonIsOff) {
    TestMenu menu(100000);
    menu.OpenTab("Talents");
    const ViewPresenter& marker = menu.Get<ViewPresenter>(TestMenu::kSafe + "Tabs/DrawMarker");
    // Nine talents with room for three stars each make 27 draws.
    for (int draws = 1; draws <= 27; ++draws) {
        EXPECT_TRUE(marker.showed());
        menu.Press(kDraw);
        menu.Collect();
        ASSERT_EQ(menu.stars(), draws);
    }
    EXPECT_THAT(menu.talents(), testing::Each(testing::Property(&TalentModel::count, 3)));
    EXPECT_FALSE(menu.Get<Button>(kDraw).interactable());
    EXPECT_FALSE(marker.showed());
    const int left = menu.coins();
    menu.Get<Button>(kDraw).onClick.Invoke();
    EXPECT_EQ(menu.coins(), left);
}

TEST(Talents, APlayerWhoCannotPayGetsNoDrawAndNoMarker) {
    TestMenu menu(1);
    menu.OpenTab("Talents");
    menu.Press(kDraw);
    EXPECT_FALSE(menu.Shows("DrawPopup/Content"));
    EXPECT_EQ(menu.coins(), 1);
    EXPECT_FALSE(menu.Get<ViewPresenter>(TestMenu::kSafe + "Tabs/DrawMarker").showed());
}

TEST(Talents, TheMarkerGoesWhenADrawLeavesTooLittleForTheDearerNextOne) {
    // 600 coins pay for the first draw but not for the second. The assertion after the press makes
    // sure of that, or the marker checks would prove nothing.
    TestMenu menu(600);
    menu.OpenTab("Talents");
    const ViewPresenter& marker = menu.Get<ViewPresenter>(TestMenu::kSafe + "Tabs/DrawMarker");
    ASSERT_TRUE(marker.showed());
    menu.Press(kDraw);
    ASSERT_GT(menu.First<DrawTalentButton>().GetPrice(), menu.coins());
    EXPECT_FALSE(marker.showed()) << "while the drawn card is on show";
    menu.Collect();
    EXPECT_FALSE(marker.showed());
}

TEST(Talents, ExactlyThePriceBuysADrawAndACoinLessDoesNot) {
    for (const int lacking : {0, 1}) {
        SCOPED_TRACE(fmt::format("{} coin short", lacking));
        TestMenu menu;
        // The price is read on a first visit without coins. The second visit lets the button and
        // the marker start from the new amount.
        const int price = WholeAmount(menu.First<DrawTalentButton>().GetPrice());
        SoftCurrencyModel().setAmount(static_cast<float>(price - lacking));
        menu.Visit();
        menu.OpenTab("Talents");
        EXPECT_EQ(menu.Get<ViewPresenter>(TestMenu::kSafe + "Tabs/DrawMarker").showed(), lacking == 0);
        EXPECT_EQ(menu.Get<Button>(kDraw).interactable(), lacking == 0);
        menu.Press(kDraw);
        EXPECT_EQ(menu.Shows("DrawPopup/Content"), lacking == 0);
        EXPECT_EQ(menu.coins(), lacking == 0 ? 0 : price - lacking);
    }
}

TEST(Talents, RaritiesComeUpByTheirChances) {
    TestMenu menu;
    Object& drawer = menu.Get("DrawPopup/Content");
    std::map<Rarity, int> draws;
    for (int round = 0; round < 100; ++round) {
        // One saved star keeps this from being the very first draw, which is Epic whatever the
        // chances.
        Saves().File("Saves/Game/Talents.save").Write("bite_Fine", 1);
        // The models are rebuilt from the file, so that a round starts from that one star.
        // Deleting the drawn key at the end of the round serves the same purpose.
        menu.First<TalentsManager>().models().clear();
        menu.First<TalentsManager>().Initialize();
        drawer.SetActive(true);
        const TalentConfig& drawn =
            *menu.Get<TalentCardView>("DrawPopup/Content/Window/Cards/New/Card").config();
        drawer.SetActive(false);
        ++draws[drawn.rarity()];
        Saves().File("Saves/Game/Talents.save").DeleteKey(drawn.id());
    }
    EXPECT_NEAR(draws[Rarity::Epic], 16, 10);
    EXPECT_NEAR(draws[Rarity::Rare], 30, 12);
    EXPECT_NEAR(draws[Rarity::Fine], 54, 12);
}

TEST(Talents, OnlyAFaceUpCardOpensItsPopup) {
    TestMenu menu;
    // Only the second talent has stars, so its card comes first and the one after it is face down.
    // Two stars of 20 health each give the +40.
    TalentModel& health = *std::next(menu.talents().begin());
    health.Upgrade();
    health.Upgrade();
    // Dealt twice, so that the cards have been through the pool.
    for (const char* tab : {"Talents", "Play", "Talents"}) {
        menu.OpenTab(tab);
    }
    Tap(menu, ScreenPointOf(Cards(menu)[1]->transform()));
    EXPECT_FALSE(menu.Shows("CardPopup/Content"));
    Tap(menu, ScreenPointOf(Cards(menu)[0]->transform()));
    EXPECT_TRUE(menu.Shows("CardPopup/Content"));
    EXPECT_EQ(menu.TextAt("CardPopup/Content/Window/Frame/Description"), "Maximum health<color=#3BB143> +40");
}

TEST(Talents, AnImpossibleNumberOfSavedStarsGivesWayToTheBackup) {
    for (const int spoilt : {-1, 100'000}) {
        TestGame game;
        // Storing 2 before the spoilt number leaves a good value in the backup, which then gives
        // the two revives.
        for (const int stars : {2, spoilt}) {
            Saves().File("Saves/Game/Talents.save").Write("revive_Epic", stars);
            Saves().File("Saves/Game/Talents.save").Store();
        }
        game.Relaunch();
        game.Enter("lagoon");
        EXPECT_EQ(game.player().healthModule().revivesAmount(), 2) << spoilt;
    }
}

TEST(Talents, ALevelAppliesEachTalentOnceForEachStar) {
    TestGame level("lagoon");
    const float plainHealth = level.player().healthModule().amount();
    const int plainRevives = level.player().healthModule().revivesAmount();
    // Three stars each add 3 x 20 health and 3 revives, and give a shield of 6. A talent applied
    // twice would show as 120 more health. The level is entered again because that is when talents
    // apply.
    for (TalentModel& talent : level.First<TalentsManager>().models()) {
        for (int star = 0; star < 3; ++star) {
            talent.Upgrade();
        }
    }
    level.Enter("lagoon");
    EXPECT_EQ(level.player().healthModule().amount(), plainHealth + 60);
    EXPECT_EQ(level.player().healthModule().revivesAmount(), plainRevives + 3);
    EXPECT_EQ(level.player().damageModule().shield()->amount(), 6);
}

}  // namespace
}  // namespace minnow
