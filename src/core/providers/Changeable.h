#pragma once

#include "core/Engine.h"
#include "core/signals/TheSignal.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Lets the components around it hear that something on its object has changed.
class Changeable : public Component {
public:
    TheSignal<> onChange;
};

}  // namespace minnow
