#include "services/views/EventCameraView.h"

#include <utility>

#include "core/modules/SceneModulesContainer.h"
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
        EndShot();
    }
}

Tween EventCameraView::PlayShot() {
    return StartSequence(this)
        .AppendInterval(_showDelay)
        .AppendCallback([this] { BeginShot(); })
        .AppendInterval(_hideDelay)
        .AppendCallback([this] { EndShot(); })
        .OnKill([this] { EndShot(); });
}

void EventCameraView::BeginShot() {
    if (_pause) {
        _heldPause = SceneModulesContainer::GetModuleStatic<PauseManager>();
        _heldPause->Pause(this);
    }
    _liveCamera = _seftTarget ? Ref<Object>(object()) : _target;
    _liveCamera->SetActive(true);
}

void EventCameraView::EndShot() {
    if (const Ref<PauseManager> pause = std::exchange(_heldPause, nullptr)) {
        pause->Continue(this);
    }
    if (const Ref<Object> camera = std::exchange(_liveCamera, nullptr)) {
        camera->SetActive(false);
    }
}

}  // namespace minnow
