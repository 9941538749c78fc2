#pragma once

#include <vector>

#include "engine/camera/VirtualCamera.h"

namespace engine {

class Camera;

/// Moves the main camera: to the shot of the leading virtual camera, gliding when the lead changes, and
/// shaken by impulses. Glides and shakes take real time.
class CameraRig {
public:
    static CameraRig& current();

    CameraRig();

    Ref<Camera> mainCamera() const { return _cameras.empty() ? nullptr : _cameras.back(); }
    /// The virtual camera that the main camera takes up, or glides to.
    Ref<VirtualCamera> leader() const;
    /// Seconds of real time until the main camera has the leader's shot: the rest of its glide there, or the
    /// whole of one that starts on the next frame because the lead has just changed.
    float glideLeft() const;
    void Shake(float amplitude, float duration);

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

private:
    struct Impulse {
        float amplitude;
        float duration;
        float age = 0;
    };

    void Update();
    /// The shot that follows `now` on the way to that of the leader.
    Shot Glide(VirtualCamera& leader, const Shot& now);
    /// Along the screen's axes.
    Vector3 AdvanceShake();

    std::vector<Ref<Camera>> _cameras;                // in the order of their enabling
    std::vector<Ref<VirtualCamera>> _virtualCameras;  // likewise
    std::vector<Impulse> _impulses;
    Ref<Camera> _driven;
    Ref<VirtualCamera> _live;
    bool _hasBeenLed = false;  // a camera's first shot is a cut
    Shot _blendStart;
    float _blendProgress = 1;
    Vector3 _shake;  // how far the driven camera is off its place
};

}  // namespace engine
