/*
 * Drives a single progress value and paints the disc from it at each step. Show runs it from 0 to
 * 1 and Hide from 1 to 0, so a hide without gradients of its own retraces the show's colours.
 * Paint does the sampling for both directions.
 */
#include "services/views/shapes/DiscGradientView.h"

#include "engine/graphics/shapes/Disc.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

void DiscGradientView::Describe(Fields<DiscGradientView>& fields) {
    fields.Data("_shape", &DiscGradientView::_shape);
    fields.Data("_showDuration", &DiscGradientView::_showDuration).AtLeast(0);
    fields.Data("_hideDuration", &DiscGradientView::_hideDuration).AtLeast(0);
    fields.Data("_changeInner", &DiscGradientView::_changeInner);
    fields.Data("_inner", &DiscGradientView::_inner);
    fields.Data("_differentInnerHideGradient", &DiscGradientView::_differentInnerHideGradient);
    fields.Data("_innerHide", &DiscGradientView::_innerHide);
    fields.Data("_changeOuter", &DiscGradientView::_changeOuter);
    fields.Data("_outer", &DiscGradientView::_outer);
    fields.Data("_differentOuterHideGradient", &DiscGradientView::_differentOuterHideGradient);
    fields.Data("_outerHide", &DiscGradientView::_outerHide);
}

Tween DiscGradientView::Show() {
    return TweenFloat(this, 0, 1, _showDuration, [this](float progress) { Paint(_inner, _outer, progress); });
}

Tween DiscGradientView::Hide() {
    return TweenFloat(this, 1, 0, _hideDuration, [this](float progress) {
        // Each side picks its gradient separately. A hide gradient is read from its end, so its
        // colour at 1 should match the shown colour if the hide is to start without a jump.
        Paint(IsDifferentInnerHideGradient() ? _innerHide : _inner,
              IsDifferentOuterHideGradient() ? _outerHide : _outer, progress);
    });
}

void DiscGradientView::Paint(const Gradient& inner, const Gradient& outer, float progress) const {
    // A side that is not to change keeps the colour the disc already has.
    if (_changeInner) {
        _shape->setInnerColor(inner.Evaluate(progress));
    }
    if (_changeOuter) {
        _shape->setOuterColor(outer.Evaluate(progress));
    }
}

}  // namespace minnow
