/*
 * Tweens a stroke's thickness to its target on show and to 0 on hide, with one duration and ease
 * for both. The template holds all the behaviour, and the two classes at the end fix the shape
 * type.
 */
#pragma once

#include "engine/graphics/shapes/Disc.h"
#include "engine/graphics/shapes/Line.h"
#include "engine/tween/ValueTweens.h"
#include "services/views/IView.h"

namespace minnow {

/// Thickens a stroke out of nothing, and thins it away again.
template <class TShape>
class ThicknessView : public IView {
public:
    static void Describe(Fields<ThicknessView>& fields) {
        fields.Data("_shape", &ThicknessView::_shape);
        fields.Data("_targetThickness", &ThicknessView::_targetThickness).AtLeast(0);
        fields.Data("_duration", &ThicknessView::_duration).AtLeast(0);
        fields.Data("_ease", &ThicknessView::_ease);
    }

    Tween Show() final { return ThickenTo(_targetThickness); }
    Tween Hide() final { return ThickenTo(0); }

private:
    // TShape has to offer thickness() and setThickness(), through which the tween reads and writes
    // the stroke.
    Tween ThickenTo(float thickness) {
        return TweenProperty(this, *_shape, &TShape::thickness, &TShape::setThickness, thickness, _duration)
            .SetEase(_ease);
    }

    Ref<TShape> _shape;
    float _targetThickness = 0.1f;
    float _duration = 0.35f;  // seconds
    Ease _ease = kDefaultEase;
};

// Named classes give the registry one concrete component for each kind of shape.
class DiscThicknessView final : public ThicknessView<Disc> {};
class LineThicknessView final : public ThicknessView<Line> {};

}  // namespace minnow
