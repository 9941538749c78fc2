/*
 * Blends the shape's colour to the end colour on show and to the start colour on hide, over the
 * same duration.
 */
#include "services/views/shapes/ShapeColorView.h"

#include "engine/graphics/shapes/VectorShape.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

void ShapeColorView::Describe(Fields<ShapeColorView>& fields) {
    fields.Data("_shape", &ShapeColorView::_shape);
    fields.Data("_startColor", &ShapeColorView::_startColor);
    fields.Data("_endColor", &ShapeColorView::_endColor);
    fields.Data("_duration", &ShapeColorView::_duration).AtLeast(0);
}

Tween ShapeColorView::BlendTo(Color color) {
    // Only the goal is given; the blend sets out from the shape's present colour, so a reversal
    // midway does not jump.
    return TweenProperty(this, *_shape, &VectorShape::color, &VectorShape::setColor, color, _duration);
}

}  // namespace minnow
