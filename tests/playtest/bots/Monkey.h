#pragma once

#include <array>

#include "engine/scene/Random.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/Thumb.h"

namespace minnow {

class Console;

/// Taps and drags at random with two fingers, and now and then does to the application what a phone can.
class Monkey final : public Bot {
public:
    Monkey(Console& console, std::uint64_t seed);

    void Act(double now) override;

private:
    void Touch(Thumb& thumb);
    void Disturb();
    Vector2 AnyPoint();
    /// Random points alone would seldom get past a popup.
    Vector2 AnyControl();

    Console& _console;
    RandomStream _random;
    std::array<Thumb, 2> _thumbs;
    double _nextAct = 0;
    std::optional<HostEvent> _comeback;  // ends a pause or a loss of focus
};

}  // namespace minnow
