#pragma once

#include "core/signals/TheSignal.h"

namespace minnow {

/// Something whose end an effect can wait for.
class IDieSignalSender {
public:
    TheSignal<> onDie;

protected:
    virtual ~IDieSignalSender() = default;
};

}  // namespace minnow
