/*
 * Tweens the height of a quad's corner `a` towards the hidden or shown end of _yMoveRange.
 */
#include "services/views/shapes/QuadDeformView.h"

#include "engine/graphics/shapes/Quad.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

void QuadDeformView::Describe(Fields<QuadDeformView>& fields) {
    fields.Data("_shape", &QuadDeformView::_shape);
    fields.Data("_duration", &QuadDeformView::_duration).AtLeast(0);
    fields.Data("_hideDuration", &QuadDeformView::_hideDuration).AtLeast(0);
    fields.Data("_changeY", &QuadDeformView::_changeY);
    fields.Data("_yMoveRange", &QuadDeformView::_yMoveRange);
}

void QuadDeformView::Validate() {
    // Needs the quad in its shown pose: a corner at height 2 gives the range 0 to 2, but one at 0
    // makes both ends 0.
    _yMoveRange = {0, _shape->a.y};
}

Tween QuadDeformView::MoveCornerTo(float height, float duration) {
    if (!_changeY) {
        // The wait keeps the view's length in a presenter's sequence although nothing moves.
        return TweenWait(this, duration);
    }
    const auto get = [](const Quad& quad) { return quad.a.y; };
    const auto set = [](Quad& quad, float y) { quad.a.y = y; };
    return TweenProperty(this, *_shape, get, set, height, duration);
}

}  // namespace minnow
