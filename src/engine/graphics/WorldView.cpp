#include "engine/graphics/WorldView.h"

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

bool WorldView::MayThin(const MeshDraw& draw) const {
    if (clearing.w <= 0 || !draw.mesh) {
        return false;
    }
    // clearingAt in common.glsl thins what lies nearer than the clearing, inside the cone from the eye to the
    // clearing's disc.
    const Vector3 toClearing = Vector3(clearing) - lens.position;
    const float distance = glm::length(toClearing);
    if (distance <= 0) {
        return true;
    }
    const Vector3 axis = toClearing / distance;
    const Vector3 offset = Vector3(draw.model * Vector4(draw.mesh->bounds().center, 1)) - lens.position;
    const float along = glm::dot(offset, axis);
    const float across = glm::length(offset - axis * along);
    const float reach = ReachOf(draw);
    if (along - reach >= distance - clearing.w) {
        return false;
    }
    const float minimumAlong = 1e-3f * distance;  // as the shader has it
    return across - reach < clearing.w / distance * std::max(along + reach, minimumAlong);
}

void WorldView::AddShadow(Vector3 position, Vector3 right, Vector3 forward, float opacity) {
    const Vector3 flatten{1, 0, 1};
    const Vector3 awayFromSun{0.2f, 0.01f, 0.1f};
    decals.push_back(Decal::Around(DecalKind::Shadow, position * flatten + awayFromSun, right * flatten,
                                   forward * flatten, (water.deep * 0.62f).WithAlpha(0.42f * opacity)));
}

}  // namespace engine
