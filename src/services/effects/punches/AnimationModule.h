#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// The base of the effects that can be played once with no more said.
class AnimationModule : public Component {
public:
    virtual void Animate() = 0;
};

}  // namespace minnow
