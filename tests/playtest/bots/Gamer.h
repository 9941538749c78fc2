#pragma once

#include "playtest/bots/Bot.h"
#include "playtest/bots/Chooser.h"
#include "playtest/bots/Hunter.h"
#include "playtest/bots/Thumb.h"

namespace minnow {

/// Plays to win, at a person's speed. A careless one never dodges, takes the first card, and buys no talent
/// but the one that the menu's tutorial insists on.
class Gamer final : public Bot {
public:
    Gamer(HeadlessHost& host, bool careful, std::uint64_t seed);

    void Act(double now) override;
    float tilt() const override { return _steeringThumb.tilt(); }

private:
    Thumb _steeringThumb;
    Thumb _tappingThumb;
    Chooser _chooser;
    Hunter _hunter;
    double _nextLook = 0;
    Ref<Component> _choice;
    double _chosenAt = 0;
};

}  // namespace minnow
