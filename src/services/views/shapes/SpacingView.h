#pragma once

#include "engine/graphics/shapes/Disc.h"
#include "engine/graphics/shapes/Line.h"
#include "engine/tween/ValueTweens.h"
#include "services/views/IView.h"

namespace minnow {

/// Grows the dashes of a stroke out of nothing, and shrinks them away again.
template <class TShape>
class SpacingView : public IView {
public:
    static void Describe(Fields<SpacingView>& fields) {
        fields.Data("_shape", &SpacingView::_shape);
        fields.Data("_duration", &SpacingView::_duration).AtLeast(0);
        fields.Data("_targetSpacing", &SpacingView::_targetSpacing).Between(0, 1);
    }

    Tween Show() final { return SpaceTo(_targetSpacing); }
    Tween Hide() final { return SpaceTo(1); }

private:
    Tween SpaceTo(float spacing) {
        return TweenProperty(this, *_shape, &TShape::dashSpacing, &TShape::setDashSpacing, spacing,
                             _duration);
    }

    Ref<TShape> _shape;
    float _duration = 0.35f;   // seconds
    float _targetSpacing = 0;  // the share of the shown stroke that is gap
};

class DiscSpacingView final : public SpacingView<Disc> {};
class LineSpacingView final : public SpacingView<Line> {};

}  // namespace minnow
