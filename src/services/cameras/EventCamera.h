#pragma once

#include <deque>

#include "core/pools/MonoPool.h"
#include "services/cameras/EventCameraItem.h"

namespace minnow {

/// Takes the camera to things worth seeing, one after another.
class EventCamera final : public Component {
public:
    static void Describe(Fields<EventCamera>& fields);

    void Show(Transform& target);
    /// Shows `target` for `duration` seconds of real time, after those that are already waiting.
    void ShowAndHide(Transform& target, float duration);
    /// Goes on to the next waiting target, or back to the ordinary camera.
    void Hide();
    void HideAll();

private:
    struct ShowData {
        Ref<Transform> target;
        float hideDelay;  // seconds
    };

    void OnCreate() override { _camerasPool.Initialize(); }
    void OnFirstFrame() override;

    MonoPool<EventCameraItem> _camerasPool;

    bool _haveTarget = false;
    Ref<Transform> _currentTarget;
    Ref<EventCameraItem> _currentCamera;
    std::deque<ShowData> _waitedTargets;
};

}  // namespace minnow
