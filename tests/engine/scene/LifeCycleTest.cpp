/*
 * Records the hooks that components receive while scenes load, run, pause, fail and are replaced,
 * and compares them with the expected order. Witness and Ticker append the object's name and the
 * hook to the shared list calls, which TakeCalls hands over and empties. The onFrame and onEnable
 * callbacks let a test act in the middle of a batch, where order matters most.
 */
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives the single test, so the fixture clears it before each one.
std::vector<std::string> calls;

class Witness : public Component {
public:
    std::function<void()> onFrame;
    std::function<void()> onEnable;

protected:
    void Note(const char* hook) const { calls.push_back(object().name() + " " + hook); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (onEnable) {
            onEnable();
        }
    }
    void OnFrame() override {
        if (onFrame) {
            onFrame();
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// Comes to life before injection, and switches another object on as it does.
class Early final : public Component {
public:
    static void Describe(Fields<Early>& fields) {
        // Puts its OnCreate ahead of the other components', even when its object comes last in the
        // scene.
        fields.Order(kInjectionOrder - 1);
        fields.Data("wakes", &Early::_wakes);
    }

private:
    void OnCreate() override {
        _wakes->SetActive(true);
        calls.emplace_back("early");
    }

    Ref<Object> _wakes;
};

class Ticker final : public Witness {
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnLateFrame() override { Note("late"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
};

struct LifeCycleTest : testing::Test {
    LifeCycleTest() {
        world.registry.Add<Witness, Early, Ticker>();
        calls.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    TestWorld world;
};

TEST_F(LifeCycleTest, ASceneStartsInBatchesAndEndsBeforeTheNextIsBuilt) {
    world.LoadScene(R"(
A: {components: {Witness: {}}}
Asleep: {active: false, components: {Witness: {}}}
Off: {components: {Witness: {enabled: false}}}
Never: {active: false, components: {Witness: {}}}
Alarm: {components: {Early: {wakes: Asleep}}})");
    // Asleep is switched on while the batch is being created, so it joins in. All creates come
    // before the first enable. Off is created without being enabled, and Never gets no hook at
    // all.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("early", "A create", "Asleep create", "Off create", "A enable", "Asleep enable"));

    const Ref<Object> old = world.Get("A");
    world.LoadScene("B: {components: {Witness: {}}}");
    // Off was not enabled and so gets no disable, and Never was not created and so gets no
    // destroy. The old scene is gone before the first hook of the new one.
    EXPECT_THAT(TakeCalls(), ElementsAre("A disable", "Asleep disable", "A destroy", "Asleep destroy",
                                         "Off destroy", "B create", "B enable"));
    EXPECT_FALSE(old);
}

TEST_F(LifeCycleTest, FramesFollowTheClockAndStopWhileTheApplicationIsPaused) {
    world.LoadScene("T: {components: {Ticker: {}}}");
    TakeCalls();
    // 0.045 s holds two physics steps, and both run between the first-frame hook and the late one.
    world.world().RunFrame(0.045f);
    EXPECT_THAT(TakeCalls(), ElementsAre("T first", "T step", "T step", "T late"));

    Time::setTimeScale(0);
    // With time standing still there are no physics steps, but the late hook runs. The 5 s are cut
    // to the longest frame allowed, even in unscaled time.
    world.world().RunFrame(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("T late"));
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kLongestFrame);

    world.host.Send(PauseEvent{true});
    world.Step(3);
    world.host.Send(QuitEvent{});
    world.Step();
    // The three steps after the pause add nothing, yet quitting is still announced.
    EXPECT_THAT(TakeCalls(), ElementsAre("T pause", "T quit"));
}

TEST_F(LifeCycleTest, AHookThatSwitchesItsParentOffStopsTheRestOfTheBatch) {
    world.LoadScene(
        "P: {active: false, children: {A: {components: {Witness: {}}}, B: {components: {Witness: {}}}}}");
    // The component can be reached before its object has been active, so the callback is in place
    // when the batch starts.
    world.Get<Witness>("P/A").onEnable = [&] { world.Get("P").SetActive(false); };
    world.Get("P").SetActive(true);
    // Both were created, but P goes off during A's enable. A is disabled again and B is not
    // enabled at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "B create", "A enable", "A disable"));
}

TEST_F(LifeCycleTest, TheFrameGoesOnPastHooksThatThrowOrDestroy) {
    world.LoadScene(R"(
Killer: {components: {Witness: {}}}
Victim: {components: {Witness: {}}}
Pond: {children: {Mourner: {components: {Witness: {}}}}}
Last: {components: {Witness: {}}})");
    const Ref<Witness> victim = world.Get<Witness>("Victim");
    int lastFrames = 0;
    victim->onFrame = [] { FAIL() << "a destroyed component ran"; };
    // Removes a component whose turn in this frame is still to come, and then itself while its own
    // hook is running.
    world.Get<Witness>("Killer").onFrame = [&] {
        DestroyNow(victim->object());
        DestroyNow(world.Get<Witness>("Killer"));
    };
    // Following the reference throws, because the victim is gone by then. The error is logged with
    // the path and type of the component that threw, and Last still gets its turn.
    world.Get<Witness>("Pond/Mourner").onFrame = [&] { victim->setEnabled(false); };
    world.Get<Witness>("Last").onFrame = [&] { ++lastFrames; };

    world.Step();
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(world.TakeErrors(),
              "Pond/Mourner (Witness): followed a reference to a Witness that has been destroyed\n");

    const Ref<Object> pond = world.Get("Pond");
    pond->SetActive(false);
    // Unlike DestroyNow, this leaves the object alive until the next step, and an inactive object
    // is removed as well.
    Destroy(*pond);
    EXPECT_TRUE(pond);
    world.Step();
    EXPECT_FALSE(pond);
}

TEST_F(LifeCycleTest, AHeldLoadWaitsAndKeptObjectsSurviveIt) {
    world.AddAsset("scenes/Next", "children: {New: {}}");
    world.LoadScene("{Kept: {components: {Witness: {}}}, Old: {}}");
    KeepAcrossScenes(world.Get("Kept"));
    TakeCalls();

    const auto load = Scenes::current().LoadAsync("Next");
    // Holds the finished load back at kReady, with the old scene running on, for as long as it
    // stays false.
    load->allowActivation = false;
    world.Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(Scenes::current().Find("Old"));

    load->allowActivation = true;
    world.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(Scenes::current().Find("Old"));
    EXPECT_TRUE(Scenes::current().Find("Kept"));
    // The kept witness is neither disabled nor enabled again by the change of scene.
    EXPECT_THAT(calls, testing::IsEmpty());

    // Finding New again after the reload shows that the scene was built afresh from its asset.
    world.Get("New").setName("Changed");
    Scenes::current().Reload();
    world.Step();
    EXPECT_TRUE(Scenes::current().Find("New"));
}

TEST_F(LifeCycleTest, ABrokenSceneLeavesTheOldOneRunning) {
    world.AddAsset("scenes/Broken", "children: {A: {components: {Nonsense: {}}}}");
    world.LoadScene("Old: {}");
    const auto load = Scenes::current().LoadAsync("Broken");
    world.Step(3);
    EXPECT_TRUE(load->failed);
    // The component's type is not registered, so the load fails, and the message names the scene's
    // file and line.
    EXPECT_THAT(world.TakeErrors(), HasSubstr("scenes/Broken.yaml:1"));
    EXPECT_TRUE(Scenes::current().Find("Old"));
}

}  // namespace
}  // namespace engine
