/*
 * Projects a world position through the scene's camera and scales the result to the main canvas.
 */
#include "services/widgets/CanvasPositionConverter.h"

#include "core/screen/CameraRef.h"
#include "engine/camera/Camera.h"
#include "services/widgets/CanvasRef.h"

namespace minnow {

void CanvasPositionConverter::Describe(Fields<CanvasPositionConverter>& fields) {
    fields.Inject(&CanvasPositionConverter::_cameraRef);
    fields.Inject(&CanvasPositionConverter::_canvasRef);
}

Vector2 CanvasPositionConverter::GetCanvasPosition(const Transform& point) const {
    const Vector2 viewport(_cameraRef->cam()->WorldToViewportPoint(point.position()));
    // Viewport coordinates run from 0 to 1, so taking off 0.5 puts the origin in the centre:
    // (0.75, 0.5) on a 1000 by 600 canvas becomes (250, 0).
    return (viewport - 0.5f) * _canvasRef->rectTransform().rect().size;
}

}  // namespace minnow
