#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SphereCollider;
}

namespace minnow {

/// Scales a ring of radius 1 to the bite's sphere, so that what the player sees is what it reaches.
class BiteRangeView final : public Component {
public:
    static void Describe(Fields<BiteRangeView>& fields);

private:
    void OnFrame() override;

    Ref<SphereCollider> _sphere;
};

}  // namespace minnow
