#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class SoftCurrencyDisplay;

/// Notices when the coin counter shows fewer coins than a moment before while none were spent, which a player
/// reads as coins lost.
class CounterWatch {
public:
    /// Call it after each frame. Logs an error for such a fall.
    void Update(double seconds);

private:
    Ref<SoftCurrencyDisplay> _counter;  // of the running scene
    float _shown = 0;
    float _stored = 0;
};

}  // namespace minnow
