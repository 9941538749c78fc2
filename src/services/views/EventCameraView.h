#pragma once

#include "services/views/IView.h"

namespace minnow {

class PauseManager;

/// Cuts to another camera for a while, so that the player sees what happens elsewhere: a gate opening.
class EventCameraView final : public IView {
public:
    static void Describe(Fields<EventCameraView>& fields);

    Tween Show() override { return _triggerOnShow ? PlayShot() : TweenWait(this, 0); }
    Tween Hide() override { return _triggerOnHide ? PlayShot() : TweenWait(this, 0); }

private:
    void OnDestroy() override;
    Tween PlayShot();
    void BeginShot();
    /// Gives the picture back, and play only once the camera is back on the player, unless `atOnce`.
    void EndShot(bool atOnce = false);
    void ReleasePause();

    bool _seftTarget = true;  // the camera is on this object, not on `_target`
    Ref<Object> _target;
    float _showDelay = 0;  // seconds before the shot
    float _hideDelay = 0;  // seconds that the shot lasts
    bool _pause = false;   // the scene stands still meanwhile
    bool _triggerOnShow = false;
    bool _triggerOnHide = false;

    // Set only during a shot, and the pause until the glide back is over.
    Ref<Object> _liveCamera;
    Ref<PauseManager> _heldPause;
    Tween _release;
};

}  // namespace minnow
