/*
 * Switches a warning shape on and off and decides what fills it: the progress signal of `_timer`
 * when there is one, or else a linear tween over `_fillDuration`. Enabling the component hides the
 * shape first, and then shows it at once only if `_showOnEnable` asks for it.
 */
#include "gameplay/enemies/views/TelegraphView.h"

#include "engine/graphics/shapes/Telegraph.h"
#include "engine/tween/ValueTweens.h"
#include "gameplay/enemies/triggers/ITimeProgressChanger.h"

namespace minnow {

void TelegraphView::Describe(Fields<TelegraphView>& fields) {
    fields.Data("_timer", &TelegraphView::_timer).Optional();
    fields.Data("_fillDuration", &TelegraphView::_fillDuration).AtLeast(0);
    fields.Data("_showOnEnable", &TelegraphView::_showOnEnable);
    fields.Requires<Telegraph>();
}

Telegraph& TelegraphView::shape() const {
    return *GetComponent<Telegraph>();
}

void TelegraphView::OnEnable() {
    shape().setEnabled(false);
    if (_timer) {
        _timer->onTimeProgress.WhileEnabled(
            this, [this](TimeProgressData time) { shape().setProgress(time.progress()); });
    }
    if (_showOnEnable) {
        Show().SetLink(whileEnabled());
    }
}

Tween TelegraphView::Show() {
    shape().setEnabled(true);
    // The subscription made in OnEnable already moves the progress; a tween beside it would write
    // the same value.
    if (_timer) {
        return {};
    }
    // An earlier showing may have left the shape full.
    shape().setProgress(0);
    return TweenProperty(this, shape(), &Telegraph::progress, &Telegraph::setProgress, 1, _fillDuration)
        .SetEase(Ease::Linear);
}

Tween TelegraphView::Hide() {
    shape().setEnabled(false);
    return {};
}

}  // namespace minnow
