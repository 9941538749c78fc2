#pragma once

#include "services/views/IView.h"

namespace engine {
class VectorShape;
}

namespace minnow {

/// Blends a shape between two colours.
class ShapeColorView final : public IView {
public:
    static void Describe(Fields<ShapeColorView>& fields);

    Tween Show() override { return BlendTo(_endColor); }
    Tween Hide() override { return BlendTo(_startColor); }

private:
    Tween BlendTo(Color color);

    Ref<VectorShape> _shape;
    Color _startColor = kClear;  // hidden
    Color _endColor;             // shown
    float _duration = 0;         // seconds
};

}  // namespace minnow
