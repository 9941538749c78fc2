#pragma once

#include "services/views/TransformView.h"

namespace minnow {

/// Scales a transform between two sizes; without them, between nothing and its full size.
class ZoomView final : public TransformView {
public:
    static void Describe(Fields<ZoomView>& fields);

private:
    Tween StartShow(Transform& target, float duration) override;
    Tween StartHide(Transform& target, float duration) override;

    Vector3 _startScale{0};  // hidden
    Vector3 _endScale{0};    // shown
};

}  // namespace minnow
