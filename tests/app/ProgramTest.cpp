/*
 * Starts the real program from a temporary installation and judges it from outside: by colours on
 * a virtual display, by its exit code and error output, and by the files it leaves. The fixture
 * lays out the program, its resources and a first scene of flat colours. Games started within one
 * test share that folder, and so their saves.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/VirtualDisplay.h"
#include "engine/host/Host.h"
#include "engine/storage/SaveFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// These have to match the colours in kScene: the Swimmer's disc, and the Lit and Dark images of
// the Music button.
constexpr std::uint32_t kSwimmer = 0xFF00FF;
constexpr std::uint32_t kMusicOn = 0x00FF00;
constexpr std::uint32_t kMusicOff = 0xFF0000;

// Flat colours, so that the test can find things on the screen.
constexpr const char* kScene = R"(
children:
  Run:
    components:
      CrossSceneContainer: {}
      HapticInstaller: {}
      SaveManager: {}
      SettingsManager: {_mixer: data/audio/toggles}
      AudioSource: {clip: sounds/coin, loop: true, playOnEnable: true}
  Scene:
    components:
      SceneModulesContainer: {}
      InjectStarter: {}
      InputSystem: {_handler: Screen/Stick}
      InstanceInstaller: {_instances: [Scene#InputSystem]}
  Camera:
    position: [0, 60, -20]
    rotation: [71.5, 0, 0]
    components: {Camera: {fieldOfView: 110}}
  Swimmer:
    extends: templates/player/swimmer
    components: {Disc: {radius: 4, color: FF00FF}}
  Screen:
    components: {RectTransform: {}, Canvas: {}}
    children:
      Stick:
        components:
          RectTransform: {size: [1080, 1920]}
          Image: {color: "00000000", raycastTarget: true}
          Joystick: {base: ./Base, knob: ./Base/Knob}
          SimpleJoystickDynamicHandler: {_dynamicJoystick: ., _raycastTargetImage: ., _sensitivity: 0.1}
        children:
          Base: {components: {RectTransform: {}}, children: {Knob: {components: {RectTransform: {}}}}}
      Music:
        components:
          RectTransform: {position: [-300, 700], size: [200, 200]}
          Button: {}
          MusicSettingsButton: {_button: ., _enabledGraphic: ./Lit, _disableGraphics: ./Dark}
        children:
          Lit: {components: {Image: {color: 00FF00}}}
          Dark: {components: {Image: {color: FF0000}}}
)";

/// The real program, laid out as an installation, with a first scene of the test's own.
class Program : public testing::Test {
protected:
    Program() {
        fs::create_directories(root.path() / "bin");
        fs::create_directories(resources);
        fs::copy(ResourceFolder() / "minnow", root.path() / "bin");
        for (const char* folder : {"content", "fonts"}) {
            fs::copy(ResourceFolder() / folder, resources / folder, fs::copy_options::recursive);
        }
        root.Write(resources / "content/scenes/pond.yaml", kScene);
        // The shipped settings move aside under another name, so that the new Project.yaml can
        // extend them and change nothing but the first scene.
        fs::rename(resources / "content/Settings/Project.yaml", resources / "content/Settings/Shipped.yaml");
        root.Write(resources / "content/Settings/Project.yaml",
                   "{extends: Settings/Shipped, firstScene: pond}");
    }

    // Process clears the environment, so what the program needs is named here. The XDG folders all
    // lead to the root, where the tests find the log and the saves.
    Process Start(const std::string& screen, const std::string& soundDriver = "dummy") {
        return Process({root.path() / "bin/minnow"},
                       {screen, "SDL_AUDIODRIVER=" + soundDriver, "XDG_DATA_HOME=" + root.path().string(),
                        "XDG_RUNTIME_DIR=" + root.path().string(), "XDG_CACHE_HOME=" + root.path().string(),
                        "ASAN_OPTIONS=detect_leaks=0"});  // the GL driver leaks
    }

    TemporaryFolder root;
    // Has to stay below `root`, from which it is initialised.
    fs::path resources = root.path() / "share/minnow";
};

TEST_F(Program, IsPlayedWithMouseAndKeysAndRemembersItsSettings) {
    const VirtualDisplay display;
    const auto appears = [&](std::uint32_t color) {
        return Eventually([&] { return display.Find(color).has_value(); });
    };
    // Does `press`, waits for the swimmer to get more than 8 pixels along `way`, and does
    // `release` even if it did not. Since y points down the screen, {0, -1} is up: from (180, 100)
    // to (182, 90) counts as 10. A swimmer that is not found counts as not moved.
    const auto swims = [&](const std::string& press, Vector2 way, const std::string& release) {
        const Vector2 start = display.Find(kSwimmer).value();
        display.Do(press);
        const bool moved =
            Eventually([&] { return glm::dot(display.Find(kSwimmer).value_or(start) - start, way) > 8; });
        display.Do(release);
        return moved;
    };

    Process game = Start(display.variable());
    ASSERT_TRUE(appears(kSwimmer) && appears(kMusicOn)) << game.errors();
    const Vector2Int button = display.Find(kMusicOn).value();
    // The window needs the focus for the keys pressed further down, and --sync waits until it has
    // it.
    display.Do(
        fmt::format("search --name Minnow windowfocus --sync mousemove {} {} click 1", button.x, button.y));
    ASSERT_TRUE(appears(kMusicOff));

    ASSERT_TRUE(swims("mousemove 150 500 mousedown 1 mousemove 220 500", {1, 0}, "mouseup 1"));
    ASSERT_TRUE(swims("keydown w", {0, -1}, "keyup w"));
    ASSERT_TRUE(swims("keydown Left", {-1, 0}, "keyup Left"));

    // At the screen's corner, positions on the display equal those in the window. The game must
    // also survive a spell at a single pixel.
    display.Do("search --name Minnow windowmove 0 0 windowsize 1 1 sleep 0.3");
    display.Do("search --name Minnow windowsize 360 200");
    // The middle of 360 by 200 is (180, 100). A swimmer that is not found counts as at (0, 0),
    // some 206 pixels away, and so does not pass.
    EXPECT_TRUE(Eventually(
        [&] { return glm::distance(display.Find(kSwimmer).value_or(Vector2()), Vector2(180, 100)) < 40; }));

    // Ending the game comes first, so that its errors, log and saves are complete when they are
    // read.
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.errors(), "");
    EXPECT_THAT(root.Read("minnow/minnow.log"), HasSubstr("starts with seed"));
    // Only the flush of an orderly quit writes a setting that was never changed.
    EXPECT_TRUE(SaveFile(root.path() / "minnow/Saves/App/Default.save").KeyExists("HapticEnabled_Setting"));

    // The first game's red button must be gone, or it could be taken for that of the second game,
    // which has to learn from the saves that music is off.
    ASSERT_TRUE(Eventually([&] { return !display.Find(kMusicOff); }));
    Process silentGame = Start(display.variable(), "none");
    EXPECT_TRUE(appears(kMusicOff));
    EXPECT_EQ(silentGame.Terminate(), 0);
    EXPECT_THAT(silentGame.errors(), testing::StartsWith("warning: No sound device"));
}

TEST_F(Program, SaysInOneLineThatItCannotBeShown) {
    const std::pair<const char*, const char*> cases[] = {{"DISPLAY=", "no display"},
                                                         {"SDL_VIDEODRIVER=dummy", "no OpenGL ES 3.0"}};
    for (const auto& [screen, complaint] : cases) {
        Process game = Start(screen);
        // Wait sends no signal: the program has to give up by itself.
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

TEST_F(Program, NamesABrokenFile) {
    for (const fs::path file :
         {"content/sounds/coin.ogg", "content/shaders/toon.frag", "fonts/LeagueSpartan-ExtraBold.otf"}) {
        // Kept to be put back after the round, so that one file at a time is broken and the
        // complaint can be about no other.
        const std::string intact = root.Read(resources / file);
        root.Write(resources / file, "rubbish");
        Process game = Start("SDL_VIDEODRIVER=offscreen");
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.errors(), HasSubstr(file.filename()));
        root.Write(resources / file, intact);
    }
}

}  // namespace
}  // namespace engine
