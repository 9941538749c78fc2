#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class Transform;
struct Lens;

/// How the space of one object of the interface lands on the screen.
class Placement {
public:
    /// `lens` is read only for a world canvas.
    static Placement OfRoot(const Canvas& canvas, const Lens& lens);
    /// Of any object; one that is on no canvas is taken to stand in screen pixels.
    static Placement Of(const Transform& transform);

    Placement OfChild(const Transform& child) const;

    /// Takes (x, y, 1) to homogeneous pixels.
    glm::mat3 flat() const;
    Vector2 ToScreen(Vector2 point) const;
    /// None when the object is flattened to nothing.
    std::optional<Vector2> FromScreen(Vector2 point) const;
    /// The upright rectangle around `rect` on the screen; none when a part of it is behind the camera.
    std::optional<Rect> Around(Rect rect) const;

private:
    explicit Placement(const Matrix& toScreen) : _toScreen(toScreen) {}

    Matrix _toScreen;
};

/// Around the pieces beneath an object of the interface, down to `depth` levels, as they are drawn on the
/// screen: what a badge shows within its rectangle, or a bar's title and badge, which stand out of it.
/// Inactive pieces are left out; without any, the object's own rectangle.
std::optional<Rect> PiecesOnScreen(const Transform& transform, int depth = 1);

}  // namespace engine
