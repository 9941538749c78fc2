/*
 * Runs one message on a borrowed panel: fade in, wait, fade out, back to the pool. The constructor
 * starts the hide timer and the fade-in together, so the duration includes the fade-in. The
 * setters can be chained, and leave the panel alone once it is gone.
 */
#include "services/messages/MessageViewModel.h"

#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/messages/MessageSpacing.h"

namespace minnow {
namespace {

constexpr float kFadeSeconds = 0.35f;

}  // namespace

MessageViewModel::MessageViewModel(IconLabelDataPanel& panel, float duration) : _panel(panel) {
    MessageSpacing::current().Add(panel);
    SetDuration(duration);
    panel.canvasGroup().setAlpha(0);
    FadeTo(1);
}

MessageViewModel& MessageViewModel::SetMessage(std::string text) {
    _message = std::move(text);
    if (_panel) {
        _panel->SetLabel(_message);
    }
    return *this;
}

MessageViewModel& MessageViewModel::SetIcon(Ref<Sprite> sprite) {
    if (_panel) {
        _panel->SetIcon(sprite);
    }
    return *this;
}

MessageViewModel& MessageViewModel::SetColor(Color color) {
    if (_panel) {
        _panel->label().setColor(color);
    }
    return *this;
}

MessageViewModel& MessageViewModel::SetDuration(float seconds) {
    _duration = seconds;
    // Killing the old timer makes the new duration count from this call: 0.5 set 0.2 seconds into
    // a message hides it at 0.7.
    _hideTween.Kill();
    _hideTween = DelayedCall(this, seconds, [this] { Hide(); });
    return *this;
}

MessageViewModel& MessageViewModel::SetPosition(Vector3 worldPosition) {
    if (_panel) {
        _panel->canvasWorldPositionLinker().Magnet(worldPosition);
    }
    return *this;
}

MessageViewModel& MessageViewModel::SetTarget(Transform& target) {
    if (_panel) {
        _panel->canvasWorldPositionLinker().Magnet(target, Vector3(0));
    }
    return *this;
}

void MessageViewModel::Hide() {
    onHide.Dispatch();
    onHide.OffAll();
    // FadeTo needs the panel, so without one the message retires at once, though its listeners
    // have still been told.
    if (!_panel) {
        Retire();
        return;
    }
    FadeTo(0);
    // This has to follow FadeTo, which replaces the tween that the callback hangs on.
    _animationTween.OnComplete([this] {
        _panel->ReturnToPool();
        Retire();
    });
}

void MessageViewModel::FadeTo(float alpha) {
    // A duration under 0.35 seconds brings Hide in the middle of the fade-in; without the kill,
    // two tweens would drive one opacity.
    _animationTween.Kill();
    _animationTween = TweenFade(this, _panel->canvasGroup(), alpha, kFadeSeconds);
}

}  // namespace minnow
