#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Turns its object square to the camera: once, when it is injected, or from then on all the time.
class Billboard final : public Component {
public:
    static void Describe(Fields<Billboard>& fields);

    void Actualize();

private:
    void Inject();
    void OnFrame() override { Update(UpdateType::Normal); }
    void OnLateFrame() override;
    void OnPhysicsStep() override { Update(UpdateType::Fixed); }
    void Update(UpdateType type);

    Vector3 _direction = kForward;  // where it looks, in the camera's axes
    bool _actualizeInUpdate = false;
    UpdateType _updateType = UpdateType::Normal;

    bool _injected = false;
    int _settlingFrames = 2;  // a scene is injected before its camera has taken up its first shot
};

}  // namespace minnow
