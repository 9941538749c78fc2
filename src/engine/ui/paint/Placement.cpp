/*
 * Works out where objects of the interface land on the screen, as matrices that end in pixels.
 * Placement::Of climbs from an object to its root canvas, where OfRoot supplies the first matrix,
 * and multiplies the local poses on the way back down. Points and rectangles then go through
 * `flat`, which treats the object as a plane, and are divided by the homogeneous coordinate.
 * PiecesOnScreen joins the rectangles of several objects on top of that. The view matrix of world
 * canvases is kept between calls, because it changes only with the lens or the screen size.
 */
#include "engine/ui/paint/Placement.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/base/PoseMatrix.h"
#include "engine/camera/Camera.h"
#include "engine/host/Application.h"
#include "engine/scene/RunScoped.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// From the world to pixels through the lens of the last world canvas. Every fish's badge is a world canvas,
/// and all of them are seen through one lens in a frame.
struct LastSight {
    // What the matrix is made from, compared bit by bit, so that what is kept is exactly what would be
    // worked out anew.
    using Bits = std::array<std::uint32_t, 14>;

    static Bits Of(const Lens& lens, Vector3 center) {
        // The binding has to name every member of the lens, so a new member stops the build here
        // until it is added to the key.
        const auto& [position, rotation, fieldOfView, aspect, nearPlane, farPlane] = lens;
        const std::array values{position.x, position.y, position.z,  rotation.w, rotation.x,
                                rotation.y, rotation.z, fieldOfView, aspect,     nearPlane,
                                farPlane,   center.x,   center.y,    center.z};
        static_assert(sizeof(values) == sizeof(Bits));
        Bits bits{};
        std::memcpy(bits.data(), values.data(), sizeof(bits));
        return bits;
    }

    Bits sight{};
    Matrix toScreen{0};
    // Needed because a key of all zero bits would otherwise match the initial `sight` before any
    // matrix was made.
    bool known = false;
};

// The reference points into the kept state, so a later call with another lens or centre changes
// the matrix behind it.
const Matrix& WorldToScreen(const Lens& lens, Vector3 center) {
    const LastSight::Bits sight = LastSight::Of(lens, center);
    LastSight& last = RunScoped<LastSight>();
    if (!last.known || sight != last.sight) {
        last.sight = sight;
        // The last step stretches the view's range of -1 to 1 over the screen: at a width of 1920
        // the centre is 960, so -1 lands on 0 and 1 on 1920.
        last.toScreen = PoseMatrix(center, kNoRotation, center) * lens.viewProjection();
        last.known = true;
    }
    return last.toScreen;
}

/// Around the pieces beneath `transform`, down to `depth` levels; none without any.
std::optional<Rect> AroundPieces(const Transform& transform, int depth) {
    std::optional<Rect> around;
    for (const Ref<Transform>& piece : depth > 0 ? transform.children() : std::vector<Ref<Transform>>{}) {
        // Skipping a piece here also skips everything beneath it.
        if (!piece->object().activeInHierarchy()) {
            continue;
        }
        std::optional<Rect> drawn = Placement::Of(*piece).Around(RectOf(*piece));
        if (const std::optional<Rect> deeper = AroundPieces(*piece, depth - 1)) {
            // A piece that has no rectangle of its own on the screen can still count through its
            // children.
            drawn = drawn ? drawn->Around(*deeper) : deeper;
        }
        if (drawn) {
            around = around ? around->Around(*drawn) : drawn;
        }
    }
    return around;
}

}  // namespace

Placement Placement::OfRoot(const Canvas& canvas, const Lens& lens) {
    const Vector3 center(Vector2(Application::screen().size) / 2.0f, 0);
    if (canvas.space() == Canvas::Space::Screen) {
        // The canvas has its origin in the middle of the screen, and `screenScale` turns its units
        // into pixels.
        return Placement(PoseMatrix(center, kNoRotation, Vector3(canvas.screenScale())));
    }
    const Transform& transform = canvas.transform();
    const Quaternion rotation = canvas.facesCamera() ? lens.rotation : transform.rotation();
    return Placement(WorldToScreen(lens, center) *
                     PoseMatrix(transform.position(), rotation, transform.worldScale()));
}

Placement Placement::Of(const Transform& transform) {
    // Only a root canvas ends the climb; a canvas nested in another is placed like any other
    // child.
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

// Points of the interface have z = 0 and the depth of the result is not used, so the third column
// and the third row drop out of the 4 by 4 matrix.
glm::mat3 Placement::flat() const {
    const auto withoutDepth = [](Vector4 column) { return Vector3(column.x, column.y, column.w); };
    return {withoutDepth(_toScreen[0]), withoutDepth(_toScreen[1]), withoutDepth(_toScreen[3])};
}

Vector2 Placement::ToScreen(Vector2 point) const {
    const Vector3 projected = flat() * Vector3(point, 1);
    return Vector2(projected) / projected.z;
}

std::optional<Vector2> Placement::FromScreen(Vector2 point) const {
    // Doubles keep digits that the inverse would lose where large pixel offsets meet small
    // perspective terms.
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
    // All four corners are needed, since rotation or perspective can make any of them the
    // outermost.
    for (const Vector2& corner : {Vector2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Vector3 projected = toScreen * Vector3(rect.position + rect.size * corner, 1);
        // Dividing by a negative value would mirror the corner to the wrong side, and zero has no
        // place on the screen at all.
        if (projected.z <= 0) {
            return std::nullopt;
        }
        low = glm::min(low, Vector2(projected) / projected.z);
        high = glm::max(high, Vector2(projected) / projected.z);
    }
    return Rect{low, high - low};
}

std::optional<Rect> PiecesOnScreen(const Transform& transform, int depth) {
    const std::optional<Rect> pieces = AroundPieces(transform, depth);
    return pieces ? pieces : Placement::Of(transform).Around(RectOf(transform));
}

}  // namespace engine
