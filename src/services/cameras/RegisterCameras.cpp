/*
 * Adds the camera components, the pooled shot item and the game's scene item to the registry it is
 * given, so one call covers the whole group.
 */
#include "services/cameras/RegisterCameras.h"

#include "engine/content/Registry.h"
#include "services/cameras/AlignToAxis.h"
#include "services/cameras/Billboard.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/cameras/EventCamera.h"
#include "services/cameras/GameSceneItem.h"

namespace minnow {

void RegisterCameras(Registry& registry) {
    registry.Add<CanvasWorldPositionLinker, Billboard, AlignToAxis, EventCamera, EventCameraItem,
                 GameSceneItem>();
}

}  // namespace minnow
