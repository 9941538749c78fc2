#pragma once

#include "services/views/IView.h"

namespace minnow {

/// Switches a collider on and off, each after a delay.
class ColliderView final : public IView {
public:
    static void Describe(Fields<ColliderView>& fields);

    Tween Show() override { return SwitchAfter(_showDelay, true); }
    Tween Hide() override { return SwitchAfter(_disableDelay, false); }

private:
    Tween SwitchAfter(float delay, bool on);

    float _showDelay = 0;     // seconds: of the presenter's sequence, or on its own of real time
    float _disableDelay = 0;  // likewise
    Ref<Collider> _collider;
};

}  // namespace minnow
