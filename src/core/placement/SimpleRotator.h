#pragma once

#include "core/Engine.h"
#include "core/values/ModifiedValue.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Spins a transform about its own axes.
class SimpleRotator final : public Component {
public:
    static void Describe(Fields<SimpleRotator>& fields);

    ModifiedValue<float> rotateSpeed;

private:
    void OnFrame() override;
    void OnDestroy() override { rotateSpeed.Dispose(); }

    Ref<Transform> _target;
    Vector3 _rotateAxis;  // degrees a second at speed 1
    bool _unscaledTime = false;
};

}  // namespace minnow
