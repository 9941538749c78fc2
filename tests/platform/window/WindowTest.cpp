/*
 * Checks how SDL events become host events, on a window with two pixels to each unit, and how long
 * the frame pacer makes a frame for a given target and display rate.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/EventTranslation.h"
#include "platform/window/FramePacer.h"

namespace engine {
namespace {

std::optional<HostEvent> OnDenseScreen(const SDL_Event& event) {
    return Translate(event, {200, 400}, {400, 800});
}

TEST(WindowEvents, MouseAndFingerLandOnTheSamePixelOfADenseScreen) {
    // The click at (50, 100) doubles to pixel (100, 200), and the finger at a quarter of 400 by
    // 800 is the same pixel. Positions count y from the bottom, so 200 becomes 800 - 200 = 600.
    const SDL_Event click{
        .button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 100}};
    const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.25f, .y = 0.25f}};
    for (const SDL_Event& event : {click, touch}) {
        const auto began = std::get<TouchEvent>(OnDenseScreen(event).value());
        EXPECT_EQ(began.phase, TouchEvent::Phase::Began);
        EXPECT_EQ(began.position, Vector2(100, 600));
    }
    EXPECT_FALSE(OnDenseScreen({.motion = {.type = SDL_MOUSEMOTION}})) << "a hovering mouse is no finger";
}

TEST(WindowEvents, MinimisingPausesUntilTheWindowIsBack) {
    const auto pausedBy = [](Uint8 change) {
        return std::get<PauseEvent>(
                   OnDenseScreen({.window = {.type = SDL_WINDOWEVENT, .event = change}}).value())
            .paused;
    };
    EXPECT_TRUE(pausedBy(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(pausedBy(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(pausedBy(SDL_WINDOWEVENT_MAXIMIZED));
}

TEST(FramePacer, AFrameEndsJustBeforeAWholeNumberOfRefreshes) {
    const struct {
        int target, display, refreshes;
    } cases[] = {{60, 60, 1}, {60, 59, 1}, {60, 50, 1}, {60, 119, 2}, {60, 144, 2}, {30, 60, 2}, {0, 144, 1}};
    for (const auto& [target, display, refreshes] : cases) {
        // Rounding up gives the refresh on which the frame ends. For 60 on 144, a plain 1/60 s
        // would be 2.4 refreshes and end on the third, but 2 is wanted.
        EXPECT_EQ(std::ceil(FramePacer::ShortestFrame(target, display).count() * display), refreshes)
            << target << " on " << display;
    }
    // With a display rate of 0 there are no refreshes to fit, so the target alone decides.
    EXPECT_DOUBLE_EQ(FramePacer::ShortestFrame(30, 0).count(), 1.0 / 30);
}

}  // namespace
}  // namespace engine
