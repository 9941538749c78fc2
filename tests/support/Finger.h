#pragma once

#include "engine/ui/ScreenSpace.h"
#include "support/TestWorld.h"

namespace engine {

/// Touches the screen and lets go. Whatever lies on top there gets it.
inline void Tap(TestWorld& world, Vector2 point) {
    for (const auto phase : {TouchEvent::Phase::Began, TouchEvent::Phase::Ended}) {
        world.host.Send(TouchEvent{phase, 0, point});
        world.Step();
    }
}

/// Taps where the middle of an object is shown.
inline void Tap(TestWorld& world, std::string_view path) {
    Tap(world, ScreenPointOf(world.Get(path).transform()));
}

}  // namespace engine
