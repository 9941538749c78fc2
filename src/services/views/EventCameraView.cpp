/*
 * Plays a camera shot as a sequence: wait, switch the camera object on, hold, switch it off. If
 * asked to, it also holds the scene's pause from the start of the shot until the main camera has
 * glided back. _liveCamera and _heldPause record what is still owed, so ending a shot twice, or
 * before it began, does no harm.
 */
#include "services/views/EventCameraView.h"

#include <utility>

#include "core/modules/SceneModulesContainer.h"
#include "engine/camera/CameraRig.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Sequence.h"
#include "services/pause/PauseManager.h"

namespace minnow {

void EventCameraView::Describe(Fields<EventCameraView>& fields) {
    fields.Data("_seftTarget", &EventCameraView::_seftTarget);
    fields.Data("_target", &EventCameraView::_target).Optional();
    fields.Data("_showDelay", &EventCameraView::_showDelay).AtLeast(0);
    fields.Data("_hideDelay", &EventCameraView::_hideDelay).AtLeast(0);
    fields.Data("_pause", &EventCameraView::_pause);
    fields.Data("_triggerOnShow", &EventCameraView::_triggerOnShow);
    fields.Data("_triggerOnHide", &EventCameraView::_triggerOnHide);
    fields.Check([](const EventCameraView& view) { return view._seftTarget || view._target; },
                 "needs a _target, or _seftTarget");
}

void EventCameraView::OnDestroy() {
    if (!Scenes::current().isEnding()) {
        // Ends at once: the camera goes off and the pause is given up here, without a delayed call
        // that would have to outlive this component.
        EndShot(true);
    }
}

Tween EventCameraView::PlayShot() {
    // With delays of 1 and 2 the camera is on from second 1 to second 3. A kill in between also
    // ends the shot, so neither camera nor pause is left behind.
    return StartSequence(this)
        .AppendInterval(_showDelay)
        .AppendCallback([this] { BeginShot(); })
        .AppendInterval(_hideDelay)
        .AppendCallback([this] { EndShot(); })
        .OnKill([this] { EndShot(); });
}

void EventCameraView::BeginShot() {
    // A shot that begins during the last one's glide takes over its pause; the old timer would
    // release it midway.
    _release.Kill();
    if (_pause && !_heldPause) {
        _heldPause = SceneModulesContainer::GetModuleStatic<PauseManager>();
        _heldPause->Pause(this);
    }
    _liveCamera = _seftTarget ? Ref<Object>(object()) : _target;
    _liveCamera->SetActive(true);
}

void EventCameraView::EndShot(bool atOnce) {
    if (const Ref<Object> camera = std::exchange(_liveCamera, nullptr)) {
        camera->SetActive(false);
    }
    // A release already under way is left to run, unless the end must be immediate.
    if (!_heldPause || (_release.active() && !atOnce)) {
        return;
    }
    // The main camera glides back in real time; until it is there, the player may be off the screen.
    const float glide = atOnce ? 0 : CameraRig::current().glideLeft();
    if (glide > 0) {
        _release = DelayedCall(this, glide, [this] { ReleasePause(); }).SetUnscaled();
    } else {
        ReleasePause();
    }
}

void EventCameraView::ReleasePause() {
    _release.Kill();
    // Cleared as it is taken, so each Pause is matched by one Continue.
    if (const Ref<PauseManager> pause = std::exchange(_heldPause, nullptr)) {
        pause->Continue(this);
    }
}

}  // namespace minnow
