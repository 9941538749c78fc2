#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Switches its object off a while after it comes on, or on a while after it goes off. With both, it blinks.
class DelayedActiveChanger final : public Component {
public:
    static void Describe(Fields<DelayedActiveChanger>& fields);

private:
    void OnEnable() override { Schedule(_disable, false); }
    void OnDisable() override { Schedule(_enable, true); }
    void Schedule(bool wanted, bool active);

    bool _enable = false;
    bool _disable = false;
    float _delay = 0;  // seconds of game time

    Tween _pending;
};

}  // namespace minnow
