#pragma once

#include "services/animation/AnimatorLinker.h"

namespace minnow {

/// The base of a component that can say which linker to animate through.
class AnimatorLinkerProvider : public Component {
public:
    virtual Ref<AnimatorLinker> linker() const = 0;
};

}  // namespace minnow
