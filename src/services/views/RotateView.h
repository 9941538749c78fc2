#pragma once

#include "services/views/TransformView.h"

namespace minnow {

/// Turns a transform between two rotations, the shortest way; without them, back to none.
class RotateView final : public TransformView {
public:
    static void Describe(Fields<RotateView>& fields);

private:
    Tween StartShow(Transform& target, float duration) override;
    Tween StartHide(Transform& target, float duration) override;

    Vector3 _startRotation{0};  // degrees, hidden
    Vector3 _endRotation{0};    // degrees, shown
};

}  // namespace minnow
