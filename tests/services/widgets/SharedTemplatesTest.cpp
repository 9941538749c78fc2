/*
 * Plays two scenarios on the shared interface templates, each cut by an abrupt restart: settings
 * changed by touch, and coins flown to their counter. The fixture loads one small scene that joins
 * those templates to the services, and loads the same text again after the restart. What the
 * second run shows beyond its defaults must therefore come from what the first run saved.
 */
#include "core/RegisterCore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/RegisterServices.h"
#include "services/currencies/CurrencyFlyInAnimation.h"
#include "services/popups/BasePopup.h"
#include "support/Finger.h"
#include "support/RecordingSoundDevice.h"

namespace minnow {
namespace {

constexpr const char* kSharingScene = R"(
Run:
  components: {CrossSceneContainer: {}, HapticInstaller: {}, SettingsManager: {_mixer: data/audio/toggles}}
Scene: {components: {SceneModulesContainer: {}, PopupStorage: {}, Camera: {}}}
Services: {extends: templates/ui/services}
Hud:
  extends: templates/ui/screen
  children:
    Coins: {extends: templates/ui/coin_counter}
    Open: {extends: templates/ui/icon_button, components: {OpenPopupButton: {_id: Settings}}}
Popup:
  extends: templates/ui/popup
  components:
    DefaultPopup: {_id: Settings, _content: ./Content, _overlay: ./Content/Veil, _graphic: ./Content/Window}
  children:
    Content:
      children:
        Window: {children: {Close: {active: true}, Panel: {extends: templates/ui/settings_panel}}}
)";
const std::string kPanel = "Popup/Content/Window/Panel/";

class SharedTemplates : public testing::Test {
protected:
    SharedTemplates() {
        world.host.devices.sound = &speaker;
        world.LoadScene(kSharingScene);
    }

    void KillAndStartAgain() {
        // Killed, so the world is destroyed without Quit, and just what was saved by then can
        // return. The new run begins with an empty scene, hence the reload.
        world.Restart(true);
        world.LoadScene(kSharingScene);
    }
    void OpenSettings() {
        Tap(world, "Hud/Open");
        world.Advance(0.5f);
    }
    std::string coins() { return world.Get<Text>("Hud/Coins/Counter/Face/Amount").text(); }

    // Members are destroyed in reverse order, so the world goes before this device. Its voices
    // erase themselves from the device's list when they die, and need that list alive.
    RecordingSoundDevice speaker;
    TestWorld world{RegisterCore, RegisterServices};
};

TEST_F(SharedTemplates, AToggleAndASliderSurviveARestart) {
    OpenSettings();
    Tap(world, kPanel + "Music");
    EXPECT_THAT(speaker.GainsOf("button"), testing::Not(testing::IsEmpty()));
    // The tap lands on the middle of the slider, which gives the 0.5 expected after the restart.
    Tap(world, kPanel + "SoundVolume");

    KillAndStartAgain();
    OpenSettings();
    EXPECT_TRUE(world.Get(kPanel + "Music/Off").activeSelf());
    EXPECT_TRUE(world.Get(kPanel + "Sound/On").activeSelf());
    EXPECT_NEAR(world.Get<Slider>(kPanel + "SoundVolume").value(), 0.5f, 0.01f);

    Tap(world, "Popup/Content/Window/Close");
    EXPECT_TRUE(world.First<BasePopup>().isHidden());
}

TEST_F(SharedTemplates, CoinsThatHaveFlownToTheCounterSurviveARestart) {
    world.First<SoftCurrencyFlyInAnimation>().Add(27, {0, 0, 10});
    world.Step();
    // After one frame the 27 coins are still on their way; two seconds are enough for them to
    // land.
    EXPECT_EQ(coins(), "0");
    world.Advance(2);
    EXPECT_EQ(coins(), "27");

    KillAndStartAgain();
    EXPECT_EQ(coins(), "27");
}

}  // namespace
}  // namespace minnow
