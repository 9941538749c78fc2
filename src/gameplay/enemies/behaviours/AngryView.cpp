/*
 * Shows an icon while at least one sender holds it, and shrinks it away when the last lets go.
 * Following a target holds it from here, and other code may do so through Show and Hide.
 */
#include "gameplay/enemies/behaviours/AngryView.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"

namespace minnow {
namespace {

constexpr float kShrinkDuration = 0.35f;  // seconds

}  // namespace

void AngryView::Describe(Fields<AngryView>& fields) {
    fields.Data("_minShowTime", &AngryView::_minShowTime).AtLeast(0);
    fields.Data("_model", &AngryView::_model);
}

void AngryView::OnEnable() {
    _model->SetActive(false);
    AgentMovementModule& movement = characterView().movement();
    movement.onFollowTarget.WhileEnabled(this, [this] { Show(this); });
    movement.onStopFollow.WhileEnabled(this, [this] { Hide(this); });
}

void AngryView::OnDisable() {
    _hideBlocker.ClearAll();
    _shrink.Kill();
}

void AngryView::Show(Sender sender) {
    _hideBlocker.Add(sender);
    // If the icon is already up, the new sender is only added to the holders.
    if (!std::exchange(_isHidden, false)) {
        return;
    }
    if (!_minShow.active()) {
        // The model acts as one more sender for the minimum time. If a chase ends after 0.5 of
        // 1.25 seconds, the icon stays for the other 0.75.
        _hideBlocker.Add(_model);
        _minShow = DelayedCall(this, _minShowTime, [this] { Hide(_model); });
    }
    // A shrink may still be running, and would go on to switch the icon off.
    _shrink.Kill();
    _model->transform().setLocalScale(Vector3(1));
    _model->SetActive(true);
}

void AngryView::Hide(Sender sender) {
    _hideBlocker.Remove(sender);
    // The order matters: _isHidden must not be set while somebody still holds the icon.
    if (_hideBlocker.isBlocked() || std::exchange(_isHidden, true)) {
        return;
    }
    _shrink =
        TweenScale(this, _model->transform(), 0, kShrinkDuration).SetEase(Ease::InBack).OnComplete([this] {
            _model->SetActive(false);
        });
}

}  // namespace minnow
