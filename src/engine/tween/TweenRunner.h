#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// Holds the tweens of a world that are in no sequence, oldest first, and steps them each frame.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();

    static TweenRunner& current();

    Timeline& Add(std::unique_ptr<Timeline> timeline);
    /// Hands a tween over to a sequence.
    std::unique_ptr<Timeline> Release(const Timeline& timeline);
    void Reserve(std::size_t count) { _timelines.reserve(count); }

    /// Visits the tweens that exist now; those that `visit` starts are left out.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
            if (Timeline* timeline = _timelines[i].get()) {
                visit(*timeline);
            }
        }
    }

private:
    void Step(UpdateType type);
    void Sweep();

    std::vector<std::unique_ptr<Timeline>> _timelines;  // null where one was released
};

}  // namespace engine
