#pragma once

#include <vector>

#include "engine/scene/Transform.h"
#include "services/effects/punches/AnimationModule.h"

namespace minnow {

/// The base of the punches that move several transforms as one.
class MultiTargetPunch : public AnimationModule {
public:
    static void Describe(Fields<MultiTargetPunch>& fields);

    void Animate() final { Punch(); }
    virtual void Punch() = 0;

protected:
    const std::vector<Ref<Transform>>& transforms();

private:
    bool _selfTarget = false;  // whether the own transform is one of them
    std::vector<Ref<Transform>> _targets;

    std::vector<Ref<Transform>> _transforms;
};

}  // namespace minnow
