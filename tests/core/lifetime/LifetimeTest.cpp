/*
 * Checks timers that switch objects on and off, and routines that are tied to an owner instead of
 * a scene. Both tests move the world's time forward by hand and look at the state afterwards.
 */
#include "core/RegisterCore.h"
#include "core/lifetime/RoutineHost.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(DelayedActiveChanger, EachKeepsItsOwnTime) {
    TestWorld world{RegisterCore};
    world.LoadScene(R"(
Blinker: {components: {DelayedActiveChanger: {_enable: true, _disable: true, _delay: 1}, ActiveStatusLink: Halo}}
Halo: {active: false}
Flash: {components: {DelayedActiveChanger: {_disable: true, _delay: 2}}})");
    // Returns the initials of the active root objects in scene order, such as "BH" for Blinker and
    // Halo.
    const auto lit = [&] {
        std::string names;
        for (const Ref<Transform>& root : Scenes::current().roots()) {
            names += root->object().activeSelf() ? root->object().name().substr(0, 1) : "";
        }
        return names;
    };
    // Halo is inactive in the scene text, but the link makes it follow Blinker from the start.
    EXPECT_EQ(lit(), "BHF");
    world.Advance(1.5f);
    EXPECT_EQ(lit(), "F");
    world.Advance(1);
    // Blinker came back at 2 seconds, so its timer runs on while it is inactive. Flash went out at
    // the same moment.
    EXPECT_EQ(lit(), "BH");

    Object& flash = world.Get("Flash");
    flash.SetActive(true);
    world.Advance(1.5f);
    // Switching off and on starts the two seconds afresh. Flash has been on for 3 seconds in all,
    // but for 1.5 since the restart.
    flash.SetActive(false);
    flash.SetActive(true);
    world.Advance(1.5f);
    EXPECT_TRUE(flash.activeSelf());
}

// This never ends by itself, and it writes through the pointer, so the counter must outlive it.
Routine Count(int* frames) {
    while (true) {
        co_await NextFrame();
        ++*frames;
    }
}

TEST(RoutineHost, ARoutineOutlivesTheSceneButNotItsOwner) {
    TestWorld world;
    auto owner = std::make_unique<Referable>();
    int frames = 0;
    RoutineHost::StartRoutine(*owner, Count(&frames));
    world.LoadScene("Empty: {}");
    world.Step(3);
    // Three frames were counted after the scene change; without its owner the routine must add
    // none in the next three.
    owner.reset();
    world.Step(3);
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace minnow
