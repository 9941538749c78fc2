#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Keeps its object's up along an axis of the world, and so upright by default, whatever its parent does.
class AlignToAxis final : public Component {
public:
    static void Describe(Fields<AlignToAxis>& fields);

    Vector3 alignmentAxis = kUp;

private:
    void OnFrame() override;
};

}  // namespace minnow
