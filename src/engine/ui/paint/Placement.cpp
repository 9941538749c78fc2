#include "engine/ui/paint/Placement.h"

#include <limits>

#include "engine/base/PoseMatrix.h"
#include "engine/camera/Camera.h"
#include "engine/host/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {

Placement Placement::OfRoot(const Canvas& canvas, const Lens& lens) {
    const Vector3 center(Vector2(Application::screen().size) / 2.0f, 0);
    if (canvas.space() == Canvas::Space::Screen) {
        return Placement(PoseMatrix(center, kNoRotation, Vector3(Canvas::ScreenScale())));
    }
    const Transform& transform = canvas.transform();
    const Quaternion rotation = canvas.facesCamera() ? lens.rotation : transform.rotation();
    return Placement(PoseMatrix(center, kNoRotation, center) * lens.viewProjection() *
                     PoseMatrix(transform.position(), rotation, transform.worldScale()));
}

Placement Placement::Of(const Transform& transform) {
    if (const Ref<Canvas> canvas = transform.GetComponent<Canvas>(); canvas && canvas->isRoot()) {
        const Ref<Camera> camera = Camera::main();
        return OfRoot(*canvas, camera ? camera->lens() : Lens{});
    }
    const Ref<Transform> parent = transform.parent();
    return (parent ? Of(*parent) : Placement(Matrix(1))).OfChild(transform);
}

Placement Placement::OfChild(const Transform& child) const {
    return Placement(_toScreen *
                     PoseMatrix(child.localPosition(), child.localRotation(), child.localScale()));
}

glm::mat3 Placement::flat() const {
    const auto withoutDepth = [](Vector4 column) { return Vector3(column.x, column.y, column.w); };
    return {withoutDepth(_toScreen[0]), withoutDepth(_toScreen[1]), withoutDepth(_toScreen[3])};
}

Vector2 Placement::ToScreen(Vector2 point) const {
    const Vector3 projected = flat() * Vector3(point, 1);
    return Vector2(projected) / projected.z;
}

std::optional<Vector2> Placement::FromScreen(Vector2 point) const {
    const glm::dmat3 toScreen = flat();
    if (std::abs(glm::determinant(toScreen)) < 1e-12) {
        return std::nullopt;
    }
    const glm::dvec3 local = glm::inverse(toScreen) * glm::dvec3(point, 1);
    return Vector2(local / local.z);
}

std::optional<Rect> Placement::Around(Rect rect) const {
    const glm::mat3 toScreen = flat();
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    for (const Vector2& corner : {Vector2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Vector3 projected = toScreen * Vector3(rect.position + rect.size * corner, 1);
        if (projected.z <= 0) {
            return std::nullopt;
        }
        low = glm::min(low, Vector2(projected) / projected.z);
        high = glm::max(high, Vector2(projected) / projected.z);
    }
    return Rect{low, high - low};
}

}  // namespace engine
