/*
 * Drives scene changes through the loading screen, from the request to the end of the fade. The
 * fixture registers scenes as text assets and starts with a loader that survives the change of
 * scene. One target contains a second loader and another cannot be built, so duplicates and
 * failures go through the same path as a normal load.
 */
#include "core/RegisterCore.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class SceneLoading : public testing::Test {
protected:
    SceneLoading() {
        world.AddAsset("templates/loader", R"(
components: {SceneLoadManager: {_loadingScreen: Screen, _secondLoadingDuration: 1}}
children:
  Screen:
    active: false
    components: {CanvasGroup: {}, Slider: {}, Text: "", LoadingScreen: {_slider: ., _sliderText: .}})");
        world.AddAsset("scenes/Reef", "children: {Spare: {extends: templates/loader}}");
        world.AddAsset("scenes/Broken", "children: {Fish: {components: {NoSuchClass: {}}}}");
        world.LoadScene(
            "Loader: {extends: templates/loader}\nPlay: {components: {Button: {}, SceneChangeButton: Reef}}");
    }

    static SceneLoadManager& loader() { return *SceneLoadManager::instance(); }
    // Being active is not enough, because the screen stays active while it fades.
    bool covered() const {
        const CanvasGroup& screen = world.Get<CanvasGroup>("Loader/Screen");
        return screen.object().activeSelf() && screen.alpha() == 1;
    }
    bool Finish() {
        return world.AdvanceUntil([] { return !loader().isLoading(); });
    }

    TestWorld world{RegisterCore};
};

TEST_F(SceneLoading, TheScreenCoversOneLoadFillsItsBarAndFades) {
    std::vector<float> bar;
    loader().onLoadingProgressChange.On(loader(), [&](float progress) { bar.push_back(progress); });
    world.Get<Button>("Play").onClick.Invoke();
    // A request made during a load is dropped: Reef still becomes the active scene, and completion
    // is announced once.
    loader().ChangeScene("Broken");
    EXPECT_TRUE(covered());
    ASSERT_TRUE(Finish());

    EXPECT_EQ(Scenes::current().activeName(), "Reef");
    // The loader that came with Reef removes itself in favour of the one already running.
    EXPECT_FALSE(Scenes::current().Find("Spare"));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(world.Get<Text>("Loader/Screen").text(), "100%");
    EXPECT_EQ(loader().onLoadingCompleted.dispatchCount(), 1);
    // Loading is over before the fade is. The screen is still active 0.4 seconds later and is
    // switched off by 0.6.
    world.Advance(0.4f);
    EXPECT_TRUE(world.Get("Loader/Screen").activeSelf());
    world.Advance(0.2f);
    EXPECT_FALSE(world.Get("Loader/Screen").activeSelf());
}

TEST_F(SceneLoading, AFailedLoadLiftsTheScreenAndLeavesTheSceneRunning) {
    // The first name has no asset, while the second has one with an unknown component. Trying both
    // in turn also shows that a failed load does not block the next.
    for (const std::string name : {"Nowhere", "Broken"}) {
        loader().ChangeScene(name);
        ASSERT_TRUE(Finish());
        EXPECT_THAT(world.TakeErrors(), testing::HasSubstr(name));
        EXPECT_FALSE(covered());
        EXPECT_TRUE(Scenes::current().Find("Play"));
    }
    EXPECT_FALSE(loader().onLoadingCompleted.dispatchedAtLeastOnce());
}

TEST_F(SceneLoading, ALoadThatBeginsDuringTheFadeStaysCovered) {
    loader().ChangeScene("Reef");
    ASSERT_TRUE(Finish());
    world.Advance(0.2f);
    loader().ChangeScene("Reef");
    // That is 0.8 seconds after the first load ended, when its fade would have switched the screen
    // off. The new load must have cancelled it.
    world.Advance(0.6f);
    EXPECT_TRUE(covered());
}

}  // namespace
}  // namespace minnow
