/*
 * Checks that a pause is shared by named senders and passed on to listeners in the scene. Each
 * listener writes a letter per call, so a string such as "pc" shows both the order and the number
 * of notifications. Pauses come from direct calls to the manager or from the host's focus and
 * pause events.
 */
#include "services/ServicesWorld.h"
#include "services/pause/PauseManager.h"

namespace minnow {
namespace {

class Swimmer final : public Component, public IPaused {
public:
    void Pause() override {
        // Noted before the signal goes out, because a listener may end the pause from inside it
        // and the 'c' has to follow the 'p'.
        calls += 'p';
        onPause.Dispatch();
    }
    void Continue() override { calls += 'c'; }

    std::string calls;
    TheSignal<> onPause;
};

class Pause : public testing::Test {
protected:
    Pause() {
        world.registry.Add<Swimmer>();
        world.LoadScene(R"(
Services: {components: {PauseManager: {}, ApplicationPauseHandler: {}}}
Awake: {components: {Swimmer: {}}}
Asleep: {active: false, components: {Swimmer: {}}}
)");
    }

    PauseManager& manager() const { return world.First<PauseManager>(); }
    Swimmer& swimmer(const char* name) const { return world.Get<Swimmer>(name); }

    ServicesWorld world;
};

TEST_F(Pause, LastsUntilTheLastSenderLetsGo) {
    manager().Pause("popup");
    manager().Pause("tutorial");
    manager().Continue("popup");
    // One sender is still holding, and the inactive object was told of the pause as well.
    EXPECT_TRUE(swimmer("Asleep").isPaused());
    manager().Continue("tutorial");
    EXPECT_FALSE(swimmer("Asleep").isPaused());
    EXPECT_EQ(swimmer("Asleep").calls, "pc");
}

TEST_F(Pause, TellsEachLivingListenerOnce) {
    // The manager already knows this listener from the scene, so adding it again must not double
    // its calls.
    manager().Add(swimmer("Awake"));
    manager().Pause("popup");
    const Ref<Swimmer> latecomer = world.Spawn("components: {Swimmer: {}}").GetComponent<Swimmer>();
    // Joining during a pause brings no Pause call, just the Continue at its end.
    manager().Add(latecomer);
    // Destroyed while paused, so the Continue below has to pass over it.
    DestroyNow(world.Get("Asleep"));
    manager().Continue("popup");
    EXPECT_EQ(swimmer("Awake").calls, "pc");
    EXPECT_EQ(latecomer->calls, "c");
}

TEST_F(Pause, EndedByAListenerLeavesNobodyFrozen) {
    // Continue runs while Pause is still telling its listeners. Whichever of the two is told
    // first, neither may end up paused.
    swimmer("Awake").onPause.On(manager(), [this] { manager().Continue("popup"); });
    manager().Pause("popup");
    EXPECT_FALSE(swimmer("Awake").isPaused() || swimmer("Asleep").isPaused());
}

TEST_F(Pause, IsHeldWhileThePlayerIsAwayAndEndsAtTheFirstSignOfTheirReturn) {
    world.host.Send(FocusEvent{false});
    world.Step();
    EXPECT_TRUE(swimmer("Awake").isPaused());
    world.host.Send(PauseEvent{true});
    // Focus is never reported as regained, yet the end of the host's pause is enough to resume.
    // The second reason for pausing adds no second 'p'.
    world.host.Send(PauseEvent{false});
    world.Step();
    EXPECT_EQ(swimmer("Awake").calls, "pc");
}

}  // namespace
}  // namespace minnow
