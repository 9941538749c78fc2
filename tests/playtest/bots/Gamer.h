#pragma once

#include <optional>

#include "playtest/bots/Aim.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/Chooser.h"
#include "playtest/bots/Hunter.h"
#include "playtest/bots/Thumb.h"

namespace minnow {

/// Plays to win, at a person's speed. A careless one never dodges, takes the first card, and buys no talent
/// but the one that the menu's tutorial insists on. With a `reactionTime` it is that much slower to notice
/// anything new, and steers with a thumb's errors.
class Gamer final : public Bot {
public:
    Gamer(HeadlessHost& host, bool careful, std::uint64_t seed, std::optional<double> reactionTime = {});

    void Act(double now) override;
    float tilt() const override { return _steeringThumb.tilt(); }

private:
    Thumb _steeringThumb;
    Thumb _tappingThumb;
    Chooser _chooser;
    Hunter _hunter;
    Aim _aim;
    double _reactionTime;
    double _nextLook = 0;
    Ref<Component> _choice;
    double _chosenAt = 0;
};

}  // namespace minnow
