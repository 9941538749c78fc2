/*
 * Plays a settings screen against a recording sound device and vibrator. Clicks and slider moves
 * go through the UI to the settings, the mixers and the haptics, and the tests read the result as
 * gains, pulses or the look of the widgets. Loading the scene again, or restarting the world
 * first, shows what is kept. Each helper steps a frame after its action, so the outputs are up to
 * date when read.
 */
#include "core/RegisterCore.h"
#include "core/modules/Modules.h"
#include "engine/host/Vibrator.h"
#include "engine/inject/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/images/Panel.h"
#include "services/RegisterServices.h"
#include "services/haptics/HapticModule.h"
#include "support/RecordingSoundDevice.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using testing::ElementsAre;

// Toggles and sliders work on separate mixers, so switching a sound off doesn't overwrite its
// level. Music and Twin are two buttons for the same setting. The coin source names no group, yet
// it has to follow the sound settings.
constexpr const char* kScene = R"(
Run:
  components: {CrossSceneContainer: {}, HapticInstaller: {}, SettingsManager: {_mixer: data/audio/toggles}}
Scene:
  components:
    SceneModulesContainer: {}
    SoundManager: {_mixer: data/audio/sliders, _minVolume: -40}
    InstanceInstaller: {_instances: [Scene#SoundManager]}
    HapticServiceProjectInstaller: {}
    AudioSource#music: {clip: sounds/music_menu, group: data/audio/music, loop: true, playOnEnable: true}
    AudioSource#sound: {clip: sounds/coin, loop: true, playOnEnable: true}
Music: {extends: toggle, components: {MusicSettingsButton: {_button: ., _enabledGraphic: ./Lit, _disableGraphics: ./Dark}}}
Twin: {extends: toggle, components: {MusicSettingsButton: {_button: ., _enabledGraphic: ./Lit, _disableGraphics: ./Dark}}}
Sound: {extends: toggle, components: {SoundSettingsButton: {_button: ., _enabledGraphic: ./Lit, _disableGraphics: ./Dark}}}
Haptic: {extends: toggle, components: {HapticSettingsButton: {_button: ., _enabledGraphic: ./Lit, _disableGraphics: ./Dark}}}
MusicSlider: {extends: slider, components: {MusicVolumeSlider: {_slider: ., _fill: ./Fill}}}
SoundSlider: {extends: slider, components: {SoundsVolumeSlider: {_slider: ., _fill: ./Fill}}}
)";

struct RecordingVibrator final : Vibrator {
    // Keeps the strength and ignores the second argument, so tests compare the order and force of
    // pulses but not their length.
    void Vibrate(float strength, float) override { pulses.push_back(strength); }
    std::vector<float> pulses;
};

class PlayerSettings : public testing::Test {
protected:
    PlayerSettings() {
        // The devices must be in place before the scene loads, because its sources start playing
        // as soon as they are enabled. The two assets come first as well, since the scene extends
        // them.
        world.host.devices.sound = &speaker;
        world.host.devices.vibrator = &vibrator;
        world.AddAsset("toggle",
                       "{components: {RectTransform: {}, Button: {}}, children: {Lit: {}, Dark: {}}}");
        world.AddAsset("slider", R"(
components: {RectTransform: {}, Slider: {fill: Fill}}
children: {Fill: {components: {RectTransform: {}, Panel: {tone: green}}}})");
        EnterScene();
    }

    void EnterScene() {
        world.LoadScene(kScene);
        world.Step();
    }
    void Click(const char* button) {
        world.Get<Button>(button).onClick.Invoke();
        world.Step();
    }
    void Slide(const char* slider, float value) {
        world.Get<Slider>(slider).setValue(value);
        world.Step();
    }
    bool ShowsOn(const std::string& button) {
        // Exactly one of the two graphics may be visible, and that is checked on each reading.
        EXPECT_NE(world.Get(button + "/Lit").activeSelf(), world.Get(button + "/Dark").activeSelf());
        return world.Get(button + "/Lit").activeSelf();
    }
    float music() const { return speaker.GainsOf("music_menu").at(0); }
    float sound() const { return speaker.GainsOf("coin").at(0); }

    // The world holds pointers to both devices. Members are destroyed in reverse order, so these
    // have to be declared before it to outlive it.
    RecordingSoundDevice speaker;
    RecordingVibrator vibrator;
    TestWorld world{RegisterCore, RegisterServices};
};

TEST_F(PlayerSettings, EachSliderSetsItsOwnLevelAndMutesAtItsEnd) {
    // The music starts at the slider's middle. With a floor of -40 dB that is -20 dB, a gain of
    // 0.1.
    EXPECT_FLOAT_EQ(music(), 0.1f);
    EXPECT_EQ(sound(), 1);
    // Near its lower end the slider mutes completely: 0.04 gives silence, while 0.05 is already
    // heard.
    Slide("SoundSlider", 0.04f);
    EXPECT_EQ(sound(), 0);
    Slide("SoundSlider", 0.05f);
    // 0.05 of the 40 dB range above the floor is -38 dB, and 10^(-38/20) is about 0.0126.
    EXPECT_NEAR(sound(), 0.0126f, 1e-4f);
    EXPECT_FLOAT_EQ(music(), 0.1f);
}

TEST_F(PlayerSettings, WhatIsToggledOffStaysOffAndComesBackAtTheSlidersLevel) {
    Slide("MusicSlider", 1);
    Click("Music");
    EXPECT_EQ(music(), 0);
    EXPECT_EQ(sound(), 1);
    // Moving the slider while the music is off stores the level without making it audible.
    Slide("MusicSlider", 0.5f);
    EXPECT_EQ(music(), 0);
    EnterScene();
    EXPECT_EQ(music(), 0);
    Click("Music");
    // The gain is that of the slider's later position, 0.5, and not the full level from before the
    // toggle.
    EXPECT_FLOAT_EQ(music(), 0.1f);
}

TEST_F(PlayerSettings, TogglesAndSlidersHoldFromTheFirstFrameOfTheNextRun) {
    Click("Sound");
    Click("Haptic");
    Slide("MusicSlider", 1);
    world.Restart(true);
    EnterScene();
    // EnterScene has run a single frame, so the stored settings must already be applied by then.
    EXPECT_EQ(sound(), 0);
    EXPECT_EQ(music(), 1);
    EXPECT_FALSE(ShowsOn("Sound"));
    EXPECT_TRUE(ShowsOn("Music"));
    EXPECT_EQ(world.Get<Slider>("MusicSlider").value(), 1);

    Modules::Get<HapticModule>()->HeavyImpact();
    // The impact asked for while haptics were off is dropped, not kept for later; the list below
    // holds just the one after the click.
    EXPECT_THAT(vibrator.pulses, ElementsAre());
    Click("Haptic");
    Modules::Get<HapticModule>()->HeavyImpact();
    EXPECT_THAT(vibrator.pulses, ElementsAre(1));
}

TEST_F(PlayerSettings, TheSliderOfASoundThatIsSwitchedOffLooksOffToo) {
    const auto fill = [&](const std::string& slider) { return world.Get<Panel>(slider + "/Fill").tone; };
    Click("Sound");
    EXPECT_EQ(fill("SoundSlider"), Tone::Slate);
    EXPECT_EQ(fill("MusicSlider"), Tone::Green);
    // The slider asset sets its fill to green, so slate after loading means the stored setting was
    // applied to the new widget.
    EnterScene();
    EXPECT_EQ(fill("SoundSlider"), Tone::Slate);
    Click("Sound");
    EXPECT_EQ(fill("SoundSlider"), Tone::Green);
}

TEST_F(PlayerSettings, ButtonsOfOneSettingAgreeEvenAfterOneWasHidden) {
    Click("Music");
    EXPECT_FALSE(ShowsOn("Twin"));
    world.Get("Twin").SetActive(false);
    Click("Music");
    // Twin missed the change while it was inactive. It has to read the setting again on becoming
    // active, and the check follows before any frame.
    world.Get("Twin").SetActive(true);
    EXPECT_TRUE(ShowsOn("Twin"));
    Click("Twin");
    EXPECT_FALSE(ShowsOn("Music"));
}

TEST_F(PlayerSettings, AHapticPatternReplacesTheOneBeforeAndPlaysToItsEnd) {
    // The concrete type is needed because the test asks whether a pattern is still playing.
    const auto haptics = Scenes::current().container().Resolve<IHapticService>().As<HapticService>();
    haptics->Failure();
    // Started in the same frame as the first pattern. Two patterns running side by side would
    // leave extra pulses in the list.
    haptics->Success();
    EXPECT_TRUE(haptics->playing());
    world.Advance(0.5f);
    EXPECT_THAT(vibrator.pulses, ElementsAre(0.6f, 0.4f, 0, 1));
    EXPECT_FALSE(haptics->playing());
}

}  // namespace
}  // namespace minnow
