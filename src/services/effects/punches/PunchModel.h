#pragma once

#include "core/signals/TheSignal.h"
#include "engine/scene/Transform.h"
#include "services/effects/configs/PunchConfig.h"

namespace minnow {

/// One running punch. It only works out a scale; the `TransformPuncher` that holds it applies it.
class PunchModel final : public Referable {
public:
    PunchModel(Transform& target, const PunchConfig& config);

    Ref<Transform> target() const { return _target; }
    /// What the punch adds to the scale just now.
    Vector3 delta() const { return _scale - Vector3(1); }
    bool completed() const { return _completed; }

    TheSignal<PunchModel&> onComplete;

private:
    Ref<Transform> _target;
    Vector3 _scale{1};
    bool _completed = false;
};

}  // namespace minnow
