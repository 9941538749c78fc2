#pragma once

#include "core/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Stands for the camera on its object in the injection container.
class CameraRefBase : public Component {
public:
    static void Describe(Fields<CameraRefBase>& fields) { fields.Requires<Camera>(); }

    Ref<Camera> cam() const { return GetComponent<Camera>(); }
};

/// The camera that shows the world.
class CameraRef final : public CameraRefBase {};

/// The camera that shows the interface.
class UICameraRef final : public CameraRefBase {};

}  // namespace minnow
