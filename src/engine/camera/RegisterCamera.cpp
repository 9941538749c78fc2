/*
 * Hands the camera component classes to the registry in one call, so that content can name them
 * once it has run.
 */
#include "engine/camera/RegisterCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FramedAlong.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/OpenViewFraming.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterCamera(Registry& registry) {
    registry.Add<Camera, ImpulseSource, VirtualCamera, OpenViewFraming, FramedAlong>();
}

}  // namespace engine
