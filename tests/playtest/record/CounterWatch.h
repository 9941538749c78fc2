#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class SoftCurrencyDisplay;

/// Notices when a coin counter shows fewer coins than a moment before while none were spent, which a player
/// reads as coins lost. It reads the counter's label, as the player does, so that it sees whatever wrote it.
class CounterWatch {
public:
    /// Call it after each frame. Logs an error for such a fall.
    void Update(double seconds);

private:
    struct Reading {
        Ref<SoftCurrencyDisplay> counter;
        float shown = 0;
        float stored = 0;
    };

    std::vector<Reading> _readings;  // of the counters on show, as the last frame left them
};

}  // namespace minnow
