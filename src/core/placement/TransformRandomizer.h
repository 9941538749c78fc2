#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// The ranges from which a transform is given a random size and turn.
class RandomPose : public Component {
public:
    static void Describe(Fields<RandomPose>& fields);

protected:
    void ApplyTo(Transform& target) const;

private:
    Vector2 _scaleRange{1, 1};  // in either order
    Vector3 _rotationMin;       // degrees
    Vector3 _rotationMax;
};

/// Gives its own object a random size and turn on its first frame.
class TransformRandomizer final : public RandomPose {
    void OnFirstFrame() override { ApplyTo(transform()); }
};

/// Gives a transform a random size and turn on request.
class TransformEditorRandomizer final : public RandomPose {
public:
    static void Describe(Fields<TransformEditorRandomizer>& fields);

    void Randomize() const { ApplyTo(*_target); }

private:
    Ref<Transform> _target;
};

}  // namespace minnow
