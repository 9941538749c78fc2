/*
 * Drives the menu by touch and checks which page, card text or tutorial mask is on show. The tests
 * open the menu through TestMenu, tap tabs and buttons, then look at which children are active in
 * the hierarchy. Where coins or a won level matter, they are changed first and the menu is visited
 * again, so that it starts from the new values.
 */
#include "core/scenes/SceneConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/menu/TestMenu.h"

namespace minnow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string& kSafe = TestMenu::kSafe;

// With a part given, a child counts only if it has that part and the part is active; children
// without it are left out. The names returned are the children's own in both cases.
std::vector<std::string> ShownUnder(const TestMenu& menu, const std::string& path,
                                    const std::string& part = "") {
    std::vector<std::string> names;
    for (const auto& child : menu.Get(path).children()) {
        const Ref<Transform> shown = part.empty() ? child->transform() : child->transform().Find(part);
        if (shown && shown->object().activeInHierarchy()) {
            names.push_back(child->name());
        }
    }
    return names;
}

TEST(Menu, OpensOnPlayAndShowsOnlyThePageOfTheTabTapped) {
    TestMenu menu;
    EXPECT_THAT(ShownUnder(menu, "Screen/Safe", "Content"), ElementsAre("Play"));
    // Talents comes twice to show that tapping the open tab leaves it open.
    for (const std::string tab : {"Talents", "Talents", "Settings", "Play"}) {
        menu.OpenTab(tab);
        EXPECT_THAT(ShownUnder(menu, "Screen/Safe", "Content"), ElementsAre(tab));
        EXPECT_EQ(menu.TextAt(kSafe + "Tabs/Highlight/Label"), tab);
        EXPECT_NEAR(menu.Get(kSafe + "Tabs/Highlight").transform().position().x,
                    menu.Get(kSafe + "Tabs/" + tab).transform().position().x, 0.01f);
    }
}

TEST(Menu, ATabThatIsNotActiveCannotBeClicked) {
    TestMenu menu;
    menu.LoadScene(
        "Screen: {children: {Safe: {children: {Tabs: {children: "
        "{Settings: {components: {MenuSelectorTab: {_active: false}}}}}}}}}",
        "scenes/menu");
    menu.OpenTab("Settings");
    EXPECT_THAT(ShownUnder(menu, "Screen/Safe", "Content"), ElementsAre("Play"));
}

TEST(Menu, TheCardShowsTheNextLevelAndPlayStartsIt) {
    TestMenu menu;
    const std::string card = kSafe + "Play/Content/Card/";
    EXPECT_EQ(menu.TextAt(card + "Title/Label"), "level 1");
    EXPECT_EQ(menu.TextAt(card + "Name"), "Sunny Lagoon");

    // A win counts only while a level is selected, so the menu must have selected one by now.
    menu.levels().Complete();
    menu.Visit();
    const LevelConfig& next = *menu.levels().GetCurrentLevelConfig();
    EXPECT_EQ(menu.TextAt(card + "Title/Label"), "level 2");
    EXPECT_EQ(menu.TextAt(card + "Name"), next.levelName);

    Tap(menu, kSafe + "Play/Content/Play");
    EXPECT_TRUE(menu.AdvanceUntil([&] { return menu.scene() == next.sceneConfig->sceneName; }));
}

TEST(MenuTutorial, WaitsForADrawToBeAffordableThenLeadsThroughItOnce) {
    TestMenu menu(0, true);
    const auto masks = [&] { return ShownUnder(menu, kSafe + "Tutorial"); };
    EXPECT_THAT(masks(), IsEmpty());

    SoftCurrencyModel().setAmount(1000);
    menu.Visit();
    menu.OpenTab("Settings");
    EXPECT_FALSE(menu.Shows(kSafe + "Settings/Content"));
    // The click is invoked directly, without a touch, and the tutorial still points at the talents
    // tab.
    menu.Get<Button>(kSafe + "Tabs/Settings").onClick.Invoke();
    menu.Advance(0.6f);
    EXPECT_THAT(masks(), ElementsAre("TalentsTab"));

    menu.OpenTab("Talents");
    EXPECT_THAT(masks(), ElementsAre("Draw"));
    Tap(menu, TestMenu::kDraw);
    menu.Advance(0.8f);
    EXPECT_THAT(masks(), IsEmpty());
    // The mask for the play tab becomes active here, but its group stays at alpha 0 until the card
    // is collected.
    menu.Advance(1);
    EXPECT_THAT(masks(), ElementsAre("PlayTab"));
    const CanvasGroup& hints = menu.Get<CanvasGroup>(kSafe + "Tutorial");
    EXPECT_EQ(hints.alpha(), 0) << "not through the veil of the drawn card";
    menu.Collect();
    EXPECT_EQ(menu.stars(), 1);
    menu.Advance(1);
    EXPECT_EQ(hints.alpha(), 1);
    menu.OpenTab("Play");
    EXPECT_THAT(masks(), ElementsAre("Play"));
    auto sent = Saves().File(SavePaths::appAnalyticsFile).Read<std::vector<std::string>>("Checkpoint");
    // FirstLaunch is not a step of the tutorial. The order of the remaining checkpoints matters.
    std::erase(sent, "FirstLaunch");
    EXPECT_THAT(sent, ElementsAre("MenuTutorial_Start", "MenuTutorial_SelectCardsTab",
                                  "MenuTutorial_DrawCard", "MenuTutorial_SelectGameTab"));

    menu.Relaunch(true);
    menu.Visit();
    EXPECT_THAT(masks(), IsEmpty());
}

}  // namespace
}  // namespace minnow
