/*
 * Shows and hides by tweening the canvas group's alpha to 1 or 0, and hands the tween to the
 * caller, who can wait for it or place it in a sequence.
 */
#include "services/views/AlphaView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace minnow {

void AlphaView::Describe(Fields<AlphaView>& fields) {
    fields.Data("_canvasGroup", &AlphaView::_canvasGroup);
    fields.Data("_duration", &AlphaView::_duration).AtLeast(0);
}

Tween AlphaView::Show() {
    return TweenFade(this, *_canvasGroup, 1, _duration);
}

Tween AlphaView::Hide() {
    return TweenFade(this, *_canvasGroup, 0, _duration);
}

}  // namespace minnow
