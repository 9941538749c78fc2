#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/scene/Random.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/Thumb.h"

namespace minnow {

class Console;

/// Taps and drags at random with two fingers, and now and then does to the application what a phone can.
class Monkey final : public Bot {
public:
    /// After a restart it goes back to `scene`, if that is not empty.
    Monkey(Console& console, std::uint64_t seed, std::string scene);

    void Act(double now) override;
    /// Only while one finger alone is on the stick: of two, the stick follows the first.
    float tilt() const override {
        return std::min(_thumbs[0].tilt(), _thumbs[1].tilt()) > 0
                   ? 0
                   : std::max(_thumbs[0].tilt(), _thumbs[1].tilt());
    }

private:
    void Touch(Thumb& thumb);
    void Disturb();
    Vector2 AnyPoint();
    /// Random points alone would seldom get past a popup.
    Vector2 AnyControl();

    Console& _console;
    std::string _scene;
    RandomStream _random;
    std::array<Thumb, 2> _thumbs;
    double _nextAct = 0;
    std::optional<HostEvent> _comeback;  // ends a pause or a loss of focus
};

}  // namespace minnow
