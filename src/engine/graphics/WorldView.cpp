#include "engine/graphics/WorldView.h"

#include <numbers>

namespace engine {
namespace {

// As toon.vert has them: the spine bends behind this z, and the current sways a vertex by this much of its
// weight, in world units.
constexpr float kRigidHead = 0.3f;
constexpr float kSwayReach = 0.12f;

/// How far toon.vert can carry a vertex of `draw` from the centre of the mesh's bounds, in world units.
float ReachOf(const MeshDraw& draw) {
    const MeshSpread& spread = draw.mesh->spread();
    const MeshPose& pose = draw.pose;
    // The mouth lies between open and shut, which `radius` holds. The sides flap up and down; the spine
    // carries each ring across, and turning the ring moves a vertex no further than twice the half width.
    float bend = std::abs(pose.flap) * spread.halfWidth * spread.halfWidth;
    if (pose.wag != 0 || pose.turn != 0) {
        const float tail = std::max(kRigidHead - spread.lowestZ, 0.0f);
        bend += std::abs(pose.wag) * tail + std::abs(pose.turn) * tail * tail + 2 * spread.halfWidth;
    }
    // No axis of the model stretches further than all of them together.
    const float stretch = std::sqrt(SqrLength(Vector3(draw.model[0])) + SqrLength(Vector3(draw.model[1])) +
                                    SqrLength(Vector3(draw.model[2])));
    return stretch * (spread.radius + bend) + kSwayReach * spread.sway;
}

}  // namespace

ThinningCone::ThinningCone(const WorldView& view) : _eye(view.lens.position) {
    const float radius = view.clearing.w;
    if (radius <= 0) {
        return;
    }
    // clearingAt in common.glsl thins what lies nearer than half the radius behind some point of the
    // clearing's span, inside the cone from the eye to the disc around that point. All those cones lie within
    // one around the middle of the span: each axis is off the middle one by no more than the half span
    // allows, and each cone is no wider than the one to the nearest end.
    const float halfSpan = glm::length(view.clearingSpan) / 2;
    const Vector3 toMiddle = Vector3(view.clearing) + view.clearingSpan / 2.0f - _eye;
    const float distance = glm::length(toMiddle);
    _reach = Reach::Everything;
    if (distance <= halfSpan + radius) {
        return;
    }
    const float spread = std::atan(radius / (distance - halfSpan)) + std::asin(halfSpan / distance);
    if (spread >= std::numbers::pi_v<float> / 2) {
        return;
    }
    _reach = Reach::Cone;
    _axis = toMiddle / distance;
    _slope = std::tan(spread);
    // Nothing thins farther from the eye than half the radius behind the far end of the span, within the
    // widest cone.
    _farthest = (distance + halfSpan + radius / 2) * std::hypot(1.0f, radius / (distance - halfSpan));
    // Near the eye the shader keeps the cone from narrowing to nothing: whatever comes that near may thin.
    _nearest = 1e-3f * (distance + halfSpan + radius);
}

bool ThinningCone::MayThin(const MeshDraw& draw) const {
    if (_reach != Reach::Cone) {
        return _reach == Reach::Everything && draw.mesh;
    }
    if (!draw.mesh) {
        return false;
    }
    const Vector3 offset = Vector3(draw.model * Vector4(draw.mesh->bounds().center, 1)) - _eye;
    const float along = glm::dot(offset, _axis);
    const float across = glm::length(offset - _axis * along);
    const float reach = ReachOf(draw);
    if (along - reach >= _farthest) {
        return false;
    }
    if (along - reach < _nearest) {
        return true;
    }
    return across - reach < _slope * (along + reach);
}

void WorldView::AddShadow(Vector3 position, Vector3 right, Vector3 forward, float opacity) {
    const Vector3 flatten{1, 0, 1};
    const Vector3 awayFromSun{0.2f, 0.01f, 0.1f};
    decals.push_back(Decal::Around(DecalKind::Shadow, position * flatten + awayFromSun, right * flatten,
                                   forward * flatten, (water.deep * 0.62f).WithAlpha(0.42f * opacity)));
}

}  // namespace engine
