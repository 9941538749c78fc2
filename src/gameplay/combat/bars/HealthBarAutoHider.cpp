/*
 * Fades the group in at each change of the bar and out again after a delay. Each change cancels
 * the hide still waiting, so a run of hits keeps the bar up.
 */
#include "gameplay/combat/bars/HealthBarAutoHider.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/combat/bars/HealthBarBase.h"

namespace minnow {
namespace {

constexpr float kHideDuration = 0.35f;  // seconds

}  // namespace

void HealthBarAutoHider::Describe(Fields<HealthBarAutoHider>& fields) {
    fields.Requires<HealthBarBase>();
    fields.Data("_hideGroup", &HealthBarAutoHider::_hideGroup).Optional();
    fields.Data("_hideAtStart", &HealthBarAutoHider::_hideAtStart);
    fields.Data("_dontHideAfterShow", &HealthBarAutoHider::_dontHideAfterShow);
    fields.Data("_hideDelay", &HealthBarAutoHider::_hideDelay).AtLeast(0);
}

void HealthBarAutoHider::OnEnable() {
    _pendingHide.Kill();
    GetComponent<HealthBarBase>()->onChange.WhileEnabled(this, &HealthBarAutoHider::OnChange);
    Hide();
}

void HealthBarAutoHider::OnFirstFrame() {
    if (_hideAtStart) {
        // `OnEnable()` has hidden the bar already; this covers a change that has shown it since.
        Hide();
    }
}

void HealthBarAutoHider::OnChange() {
    _pendingHide.Kill();
    Show();
    if (!_dontHideAfterShow) {
        // With a delay of 2 and hits at seconds 0 and 1, the bar starts to fade at 3. If
        // `_dontHideAfterShow` is set there is no timer, and the bar stays until something calls
        // `Hide()`.
        _pendingHide = DelayedCall(this, _hideDelay, [this] { Hide(); });
    }
}

void HealthBarAutoHider::FadeTo(float alpha) {
    _fade.Kill();
    if (_hideGroup) {
        _fade = TweenFade(this, *_hideGroup, alpha, kHideDuration);
    }
}

}  // namespace minnow
