#pragma once

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace minnow {

class CameraRef;
class CanvasRef;

/// Finds where on the main canvas something in the world is seen.
class CanvasPositionConverter final : public Component {
public:
    static void Describe(Fields<CanvasPositionConverter>& fields);

    /// From the centre of the canvas.
    Vector2 GetCanvasPosition(const Transform& point) const;

private:
    Ref<CameraRef> _cameraRef;
    Ref<CanvasRef> _canvasRef;
};

}  // namespace minnow
