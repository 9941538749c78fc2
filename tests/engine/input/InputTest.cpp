/*
 * Sends key and focus events to a world's host, steps, and reads the raw and smoothed axes. Each
 * test has its own world, so no key stays down from one to the next.
 */
#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(Input, TheSmoothedAxisEasesAfterTheKeysAndReversesThroughZero) {
    TestWorld world;
    world.host.Send(KeyEvent{Key::D, true});
    world.Step();
    EXPECT_EQ(Input::GetAxisRaw(InputAxis::Horizontal), 1);
    const float firstStep = Input::GetAxis(InputAxis::Horizontal);
    EXPECT_THAT(firstStep, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    world.Advance(0.5f);
    EXPECT_EQ(Input::GetAxis(InputAxis::Horizontal), 1);
    EXPECT_EQ(Input::GetAxis(InputAxis::Vertical), 0);

    world.host.Send(KeyEvent{Key::D, false});
    world.host.Send(KeyEvent{Key::Left, true});
    world.Step();
    // Reversing starts from zero instead of easing back from 1: had the first step been 0.05, this
    // reads -0.05, not 0.95.
    EXPECT_EQ(Input::GetAxis(InputAxis::Horizontal), -firstStep);
}

TEST(Input, KeysOfOneDirectionCountOnceOppositesCancelAndNoneSticksWithoutFocus) {
    TestWorld world;
    // The rows build on each other: when W goes, Up is still held and keeps the axis at 1. The
    // last row gives 0 though Down was never released.
    const std::pair<HostEvent, float> steps[] = {
        {KeyEvent{Key::W, true}, 1},    {KeyEvent{Key::Up, true}, 1},   {KeyEvent{Key::W, false}, 1},
        {KeyEvent{Key::Down, true}, 0}, {KeyEvent{Key::Up, false}, -1}, {FocusEvent{false}, 0},
    };
    for (const auto& [event, vertical] : steps) {
        world.host.Send(event);
        world.Step();
        EXPECT_EQ(Input::GetAxisRaw(InputAxis::Vertical), vertical);
    }
}

}  // namespace
}  // namespace engine
