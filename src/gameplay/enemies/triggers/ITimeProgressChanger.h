#pragma once

#include "core/signals/TheSignal.h"
#include "core/time/TimeProgressData.h"

namespace minnow {

/// Something with a timer that a shape can show.
class ITimeProgressChanger {
public:
    TheSignal<TimeProgressData> onTimeProgress;

protected:
    virtual ~ITimeProgressChanger() = default;
};

}  // namespace minnow
