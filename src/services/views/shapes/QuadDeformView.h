#pragma once

#include "services/views/IView.h"

namespace engine {
class Quad;
}

namespace minnow {

/// Raises and lowers the first corner of a quad.
class QuadDeformView final : public IView {
public:
    static void Describe(Fields<QuadDeformView>& fields);

    Tween Show() override { return MoveCornerTo(_yMoveRange.y, _duration); }
    Tween Hide() override { return MoveCornerTo(_yMoveRange.x, _hideDuration); }
    /// Takes the corner's height as the shown one, and 0 as the hidden one.
    void Validate();

private:
    Tween MoveCornerTo(float height, float duration);

    Ref<Quad> _shape;
    float _duration = 0.35f;      // seconds
    float _hideDuration = 0.35f;  // seconds
    bool _changeY = false;
    Vector2 _yMoveRange{0};  // the corner's height when hidden, and when shown
};

}  // namespace minnow
