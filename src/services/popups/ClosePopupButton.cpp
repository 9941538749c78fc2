/*
 * Ties a button to the popup above it in the hierarchy: a click hides the popup, and the popup's
 * hide blocker decides whether the button is shown and clickable.
 */
#include "services/popups/ClosePopupButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "services/popups/BasePopup.h"

namespace minnow {
namespace {

constexpr float kZoomSeconds = 0.35f;

}  // namespace

void ClosePopupButton::Describe(Fields<ClosePopupButton>& fields) {
    fields.Requires<Button>();
}

void ClosePopupButton::OnEnable() {
    const Ref<BasePopup> popup = GetComponentInParent<BasePopup>();
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [popup] { popup->Hide(); });
    popup->hideBlocker.onBlock.WhileEnabled(this, [this] { SetAvailable(false); });
    popup->hideBlocker.onUnblock.WhileEnabled(this, [this] { SetAvailable(true); });
    // The signals report only later changes, so the current state is read once here.
    SetAvailable(!popup->hideBlocker.isBlocked());
}

void ClosePopupButton::SetAvailable(bool available) {
    // A quick block and unblock would otherwise leave two tweens pulling the scale towards 0 and
    // 1.
    _hideTween.Kill();
    GetComponent<Button>()->setInteractable(available);
    _hideTween = TweenScale(this, transform(), available ? 1.0f : 0.0f, kZoomSeconds)
                     .SetEase(available ? Ease::OutBack : Ease::InBack);
}

}  // namespace minnow
