/*
 * Takes popups through showing and hiding in a scene with a storage and a pause manager. Buttons,
 * guards, blockers and direct calls start the transitions; the Help popup's four signals are
 * gathered in a list, so a test can tell a finished transition from an abandoned one. Time is
 * advanced by hand between the steps, and checks made without advancing cover what has to happen
 * at once.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ServicesWorld.h"
#include "services/pause/PauseManager.h"
#include "services/popups/PopupGuard.h"
#include "services/popups/PopupStorage.h"

namespace minnow {
namespace {

using testing::ElementsAre;

// Has no id in the scene; the storage finds it by its type or by the type's name.
class ShopPopup final : public TypePopup {};

class HelpGuard final : public PopupGuard {
    BasePopup& GetPopupToGuardFrom() override {
        // Looks up the other popup through the storage of the one on its own object, so the guard
        // must sit beside a popup.
        return *GetComponent<BasePopup>()->popupStorage()->Get("Help");
    }
};

class Popups : public testing::Test {
protected:
    Popups() {
        world.registry.Add<ShopPopup, HelpGuard>();
        world.AddAsset("frame", R"(
children:
  Content:
    children:
      Veil: {components: {CanvasGroup: {}}}
      Panel: {components: {CanvasGroup: {}}}
      Close: {components: {Button: {}, ClosePopupButton: {}}}
)");
        // Shop carries two popups on purpose. ShopPopup comes first but points at Help's parts,
        // while the second one holds Shop's own. Opening the shop therefore shows which set of
        // parts is in use.
        world.LoadScene(R"(
Services: {components: {PopupStorage: {}, PauseManager: {}}}
Help:
  extends: frame
  components:
    DefaultPopup: {_id: Help, _content: ./Content, _overlay: ./Content/Veil, _graphic: ./Content/Panel}
    PopupPauser: {}
Shop:
  extends: frame
  components:
    ShopPopup: {_content: Help/Content, _overlay: Help/Content/Veil, _graphic: Help/Content/Panel}
    DefaultPopup: {_id: Replaced, _content: ./Content, _overlay: ./Content/Veil, _graphic: ./Content/Panel}
    HelpGuard: {}
Open: {components: {Button: {}, OpenPopupButton: {_id: Help}}}
OpenMissing: {components: {Button: {}, OpenPopupButton: {_id: Missing}}}
)");
        // Help itself owns these connections.
        help().showStarted.On(help(), [this] { phases.emplace_back("showing"); });
        help().showCompleted.On(help(), [this] { phases.emplace_back("shown"); });
        help().hideStarted.On(help(), [this] { phases.emplace_back("hiding"); });
        help().hideCompleted.On(help(), [this] { phases.emplace_back("hidden"); });
    }

    BasePopup& help() const { return world.Get<BasePopup>("Help"); }
    BasePopup& shop() const { return world.Get<BasePopup>("Shop"); }
    bool isHelpOnScreen() const { return world.Get("Help/Content").activeSelf(); }
    bool isPaused() const { return world.First<PauseManager>().pauseBlocker.isBlocked(); }
    void Click(const char* path) const { world.Get<Button>(path).onClick.Invoke(); }

    ServicesWorld world;
    std::vector<std::string> phases;
};

TEST_F(Popups, ButtonsOpenAndCloseOneThatPausesUntilItIsGone) {
    // An id the storage doesn't know opens nothing and does no harm.
    Click("OpenMissing");
    EXPECT_FALSE(isHelpOnScreen());

    Click("Open");
    // No frame has passed yet: the pause starts with the click, not when the popup has finished
    // showing.
    EXPECT_TRUE(isPaused());
    world.Advance(0.3f);
    EXPECT_THAT(phases, ElementsAre("showing"));
    world.Advance(0.1f);
    EXPECT_EQ(world.Get<CanvasGroup>("Help/Content/Veil").alpha(), 1);

    Click("Help/Content/Close");
    world.Advance(0.15f);
    // The hide is still playing at 0.15 seconds, and both the content and the pause last until it
    // ends, before 0.25.
    EXPECT_TRUE(isPaused() && isHelpOnScreen());
    world.Advance(0.1f);
    EXPECT_FALSE(isPaused() || isHelpOnScreen());
    EXPECT_THAT(phases, ElementsAre("showing", "shown", "hiding", "hidden"));
}

TEST_F(Popups, TheNewerTransitionAbandonsTheOlder) {
    const Transform& panel = world.Get("Help/Content/Panel").transform();
    help().Show();
    world.Advance(0.1f);
    // The panel grows beyond its full size on the way in.
    EXPECT_GT(panel.localScale().x, 1.1f);
    help().Hide();
    // Hiding halfway through puts the panel back to exactly 1 at once, so the overshoot of the
    // abandoned show isn't left behind.
    EXPECT_EQ(panel.localScale(), Vector3(1));
    world.Advance(0.1f);
    help().Show();
    world.Advance(1);
    // Neither the interrupted show nor the interrupted hide reports completion. Just the last
    // transition reaches its end.
    EXPECT_THAT(phases, ElementsAre("showing", "hiding", "showing", "shown"));
    EXPECT_TRUE(isHelpOnScreen() && isPaused());
}

TEST_F(Popups, OneThatIsForcedShutReleasesThePauseAndOpensAgain) {
    help().Show();
    world.Advance(0.1f);
    help().ForceHide();
    world.Advance(1);
    EXPECT_FALSE(isHelpOnScreen() || isPaused());
    // A forced hide still sends both hide signals, and these release the pause. The second of
    // waiting proves that the interrupted show doesn't report "shown" later.
    EXPECT_THAT(phases, ElementsAre("showing", "hiding", "hidden"));
    help().Show();
    EXPECT_TRUE(isHelpOnScreen());
}

TEST_F(Popups, AListenerCanTurnATransitionRound) {
    // Hide is called while Show is still sending its first signal. The popup must end up closed,
    // with the pause released.
    help().showStarted.Once(help(), &BasePopup::Hide);
    help().Show();
    world.Advance(1);
    EXPECT_FALSE(isHelpOnScreen() || isPaused());

    help().Show();
    // Here the popup reopens from inside the end of its own hide. The pause let go by that hide
    // must not cancel the one the new show needs.
    help().hideCompleted.Once(help(), &BasePopup::Show).Priority(1);
    help().Hide();
    world.Advance(1);
    EXPECT_TRUE(isHelpOnScreen() && isPaused());
}

TEST_F(Popups, BlockersVetoTransitionsAndTakeTheCloseButtonAway) {
    help().showBlocker.Add("gate");
    help().Show();
    // A refused Show leaves the popup hidden with no transition started.
    EXPECT_TRUE(help().isHidden());
    help().showBlocker.Remove("gate");
    help().Show();

    const Button& close = world.Get<Button>("Help/Content/Close");
    help().hideBlocker.Add("reels");
    help().Hide();
    // Long enough for the show to finish, so the button's absence comes from the blocker and not
    // from an unfinished animation.
    world.Advance(0.4f);
    EXPECT_FALSE(help().isHidden() || close.interactable());
    EXPECT_EQ(close.transform().localScale(), Vector3(0));
    help().hideBlocker.Remove("reels");
    // The button can be pressed again as soon as the blocker goes, without waiting for a frame.
    EXPECT_TRUE(close.interactable());
}

TEST_F(Popups, AnIndependentOneMovesWhileTimeStandsStill) {
    // With game time stopped, the tweens have to run on unscaled time to reach "shown".
    Time::setTimeScale(0);
    help().isIndependentTweensUpdate = true;
    help().Show();
    world.Advance(0.4f);
    EXPECT_THAT(phases, ElementsAre("showing", "shown"));
}

TEST_F(Popups, TheFirstOnAnObjectTakesOverThePartsOfTheOther) {
    const PopupStorage& storage = world.First<PopupStorage>();
    // The second popup on an object is not stored under its id; it merely lends its parts to the
    // first.
    EXPECT_FALSE(storage.Get("Replaced"));
    EXPECT_EQ(storage.Get("ShopPopup"), storage.Get<ShopPopup>());
    storage.Get<ShopPopup>()->Show();
    // The content that opens is Shop's own, although ShopPopup was set up with Help's.
    EXPECT_TRUE(world.Get("Shop/Content").activeSelf());
    EXPECT_FALSE(isHelpOnScreen());
}

TEST_F(Popups, AGuardPutsAnotherAwayAndBringsItBack) {
    help().Show();
    // No frame passes between these calls, so the guard is put on, taken off and put on again in
    // the middle of transitions.
    shop().Show();
    shop().Hide();
    shop().Show();
    // Refused, because the shop is open again and guards against Help.
    help().Show();
    EXPECT_TRUE(help().isHidden());
    shop().Hide();
    // Help returns by itself after the shop closes; nothing here calls Show on it again.
    world.Advance(0.3f);
    EXPECT_FALSE(help().isHidden());
}

}  // namespace
}  // namespace minnow
