#include "services/cameras/EventCamera.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace minnow {

void EventCamera::Describe(Fields<EventCamera>& fields) {
    fields.Data("_camerasPool", &EventCamera::_camerasPool);
}

void EventCamera::OnFirstFrame() {
    if (!IsTweening(this)) {
        Hide();
    }
}

void EventCamera::Show(Transform& target) {
    if (_currentTarget == &target) {
        return;
    }
    // The new camera comes on before the old one goes, so that the view blends straight across.
    _camerasPool.Return(std::exchange(_currentCamera, _camerasPool.Get()));
    _currentCamera->camera().setFollow(target);
    _currentTarget = target;
    _haveTarget = true;
}

void EventCamera::ShowAndHide(Transform& target, float duration) {
    if (_currentTarget == &target) {
        return;
    }
    if (_haveTarget) {
        _waitedTargets.push_back({target, duration});
        return;
    }
    Show(target);
    DelayedCall(this, duration, [this] { Hide(); }).SetUnscaled().SetTag(this);
}

void EventCamera::Hide() {
    KillTweens(this);
    _haveTarget = false;
    // A target that is gone, or has just been shown, is passed over.
    while (!_haveTarget && !_waitedTargets.empty()) {
        const ShowData next = _waitedTargets.front();
        _waitedTargets.pop_front();
        if (next.target) {
            ShowAndHide(*next.target, next.hideDelay);
        }
    }
    if (!_haveTarget) {
        _camerasPool.Return(std::exchange(_currentCamera, nullptr));
        _currentTarget = nullptr;
    }
}

void EventCamera::HideAll() {
    _waitedTargets.clear();
    Hide();
}

}  // namespace minnow
