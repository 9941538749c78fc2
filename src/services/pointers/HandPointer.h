#pragma once

#include "services/pointers/TappingHand.h"

namespace minnow {

/// Shows the player where to tap.
class HandPointer final : public TappingHand {
public:
    static void Describe(Fields<HandPointer>& fields);

    Tween StartClicking(int loops = kLoopForever);

private:
    void OnEnable() override;

    bool _startClickingOnStart = false;  // whenever it is enabled
};

}  // namespace minnow
