#include "services/messages/MessageViewModel.h"

#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/cameras/CanvasWorldPositionLinker.h"

namespace minnow {

MessageViewModel::MessageViewModel(IconLabelDataPanel& panel, float duration) : _panel(panel) {
    SetDuration(duration);
    panel.canvasGroup().setAlpha(0);
    FadeTo(1);
}

MessageViewModel& MessageViewModel::SetMessage(std::string text) {
    _message = std::move(text);
    _panel->SetLabel(_message);
    return *this;
}

MessageViewModel& MessageViewModel::SetIcon(Ref<Sprite> sprite) {
    _panel->SetIcon(sprite);
    return *this;
}

MessageViewModel& MessageViewModel::SetColor(Color color) {
    _panel->label().setColor(color);
    return *this;
}

MessageViewModel& MessageViewModel::SetDuration(float seconds) {
    _duration = seconds;
    _hideTween.Kill();
    _hideTween = DelayedCall(this, seconds, [this] { Hide(); });
    return *this;
}

MessageViewModel& MessageViewModel::SetPosition(Vector3 worldPosition) {
    _panel->canvasWorldPositionLinker().Magnet(worldPosition);
    return *this;
}

MessageViewModel& MessageViewModel::SetTarget(Transform& target) {
    _panel->canvasWorldPositionLinker().Magnet(target, Vector3(0));
    return *this;
}

void MessageViewModel::Hide() {
    onHide.Dispatch();
    onHide.OffAll();
    if (!_panel) {
        Retire();
        return;
    }
    FadeTo(0);
    _animationTween.OnComplete([this] {
        _panel->ReturnToPool();
        Retire();
    });
}

void MessageViewModel::FadeTo(float alpha) {
    _animationTween.Kill();
    _animationTween = TweenFade(this, _panel->canvasGroup(), alpha, 0.35f);
}

}  // namespace minnow
