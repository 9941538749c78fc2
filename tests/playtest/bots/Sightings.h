#pragma once

#include <algorithm>
#include <vector>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// When each thing of one kind came into sight, so that a bot is as slow as a person to notice what is new.
class Sightings {
public:
    explicit Sightings(double reactionTime) : _reactionTime(reactionTime) {}

    /// Those of `things` that have been in sight for the reaction time, in their order. It forgets the rest
    /// of what it saw before, so call it with all that is in sight.
    template <class T>
    std::vector<Ref<T>> Noticed(std::vector<Ref<T>> things, double now) {
        if (_reactionTime == 0) {
            return things;
        }
        const std::vector<Sighting> earlier = std::exchange(_sightings, {});
        std::erase_if(things, [&](const Ref<T>& thing) {
            const auto known = std::ranges::find(earlier, Ref<Component>(thing), &Sighting::thing);
            _sightings.push_back({thing, known == earlier.end() ? now : known->since});
            return now - _sightings.back().since < _reactionTime;
        });
        return things;
    }

private:
    struct Sighting {
        Ref<Component> thing;
        double since = 0;
    };

    double _reactionTime;
    std::vector<Sighting> _sightings;
};

}  // namespace minnow
