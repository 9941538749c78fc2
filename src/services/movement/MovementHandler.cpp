/*
 * Finds the main camera on first use and keeps it, looking again whenever the reference is empty.
 */
#include "services/movement/MovementHandler.h"

#include "engine/camera/Camera.h"

namespace minnow {

Camera& MovementHandler::cam() {
    if (!_camera) {
        _camera = Camera::main();
    }
    return *_camera;
}

}  // namespace minnow
