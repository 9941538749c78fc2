#include "engine/base/PoseMatrix.h"
#include "engine/graphics/WorldView.h"

namespace engine {
namespace {

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// clearingAt of common.glsl.
float ThinningAt(const WorldView& view, Vector3 world) {
    const Vector4 clearing = view.clearing;
    const Vector3 eye = view.lens.position;
    const Vector3 d = Vector3(clearing) - eye;
    const float t = glm::dot(world - eye, d) / glm::dot(d, d);
    const float behind = SmoothStep(1 - clearing.w / glm::length(d), 1 - 2 * clearing.w / glm::length(d), t);
    const float off = glm::length(world - eye - d * t) / (clearing.w * std::max(t, 1e-3f));
    return 0.75f * behind * (1 - SmoothStep(0.6f, 1, off));
}

/// Where toon.vert puts a vertex, with the sway at its full reach to the right.
Vector3 Bent(const MeshDraw& draw, const MeshVertex& vertex) {
    const MeshPose& pose = draw.pose;
    const auto spine = [&](float z) {
        const float s = std::max(0.3f - z, 0.0f);
        return pose.wag * s * std::sin(pose.phase - s * pose.waves) + pose.turn * s * s;
    };
    Vector3 p = glm::mix(vertex.shutPosition, vertex.position, pose.mouth);
    p.y += pose.flap * p.x * p.x * std::sin(pose.phase);
    const float x = spine(p.z);
    const Vector2 f = glm::normalize(Vector2(spine(p.z + 0.02f) - x, 0.02f));
    p = {x + p.x * f.y, p.y, p.z - p.x * f.x};
    return Vector3(draw.model * Vector4(p, 1)) + Vector3(0.12f * vertex.sway, 0, 0);
}

/// A fish-shaped spindle, a body length long, whose mouth and tail move.
SharedMesh Spindle() {
    std::vector<MeshVertex> vertices;
    for (int ring = 0; ring <= 8; ++ring) {
        const float z = ring / 8.0f - 0.5f;
        const float width = 0.15f * std::sin(static_cast<float>(ring) / 8 * 3.14159f) + 0.01f;
        for (const Vector2& side : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
            const Vector3 position(side.x * width, side.y * width, z);
            vertices.push_back({.position = position,
                                .shutPosition = position * Vector3(1, z > 0.3f ? 0.5f : 1, 1),
                                .sway = 8 * (0.5f - z)});
        }
    }
    return std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
}

TEST(WorldView, WhateverTheShaderThinsMayThin) {
    WorldView view{.lens = Lens::Orbiting({0, 1, 0}, 30, 57), .clearing{0, 1, 0, 1.5f}};
    const SharedMesh mesh = Spindle();
    const std::array poses{
        MeshPose{}, MeshPose{.phase = 1.2f, .wag = 1, .waves = 6, .turn = 1.5f, .mouth = 0.3f, .flap = 0.5f}};
    int thinning = 0;
    int clear = 0;
    for (const MeshPose& pose : poses) {
        for (float x = -5; x <= 5; x += 0.25f) {
            for (float z = -5; z <= 5; z += 0.25f) {
                for (const float height : {1.0f, 6.0f, 20.0f}) {
                    const MeshDraw draw{
                        mesh, PoseMatrix({x, height, z}, Euler({0, x * 40, 0}), Vector3(2)), {}, pose};
                    const bool thins = std::ranges::any_of(mesh->vertices(), [&](const MeshVertex& vertex) {
                        return ThinningAt(view, Bent(draw, vertex)) > 0;
                    });
                    const bool mayThin = view.MayThin(draw);
                    EXPECT_TRUE(mayThin || !thins) << "at " << x << ", " << height << ", " << z;
                    thinning += thins ? 1 : 0;
                    clear += mayThin ? 0 : 1;
                }
            }
        }
    }
    EXPECT_GT(thinning, 0);
    EXPECT_GT(clear, thinning) << "most of the sea lies clear of the cone";

    view.clearing = Vector4(0);
    EXPECT_FALSE(view.MayThin({mesh, PoseMatrix({0, 6, 0}, kNoRotation, Vector3(1))}));
}

}  // namespace
}  // namespace engine
