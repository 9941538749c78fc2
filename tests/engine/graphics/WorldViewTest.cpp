/*
 * Repeats on the CPU what the shaders do to a vertex and to scenery that hides the player, and
 * checks WorldView against it. One test sweeps a bending mesh through the view and requires
 * MayThin to say yes wherever a vertex is thinned. The other probes the thinning itself around the
 * player and the ring ahead. The formulas have to stay in step with the shaders, or the sweep
 * proves nothing about the picture.
 */
#include "engine/base/PoseMatrix.h"
#include "engine/graphics/WorldView.h"

namespace engine {
namespace {

float SmoothStep(float edge0, float edge1, float x) {
    // The edges may come in falling order: with 1.1 and 0.9, x = 1 gives t = 0.5 and a result of
    // 0.5, and a smaller x gives more. Equal edges would divide by zero.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// clearingAt of common.glsl.
float ThinningAt(const WorldView& view, Vector3 world) {
    const Vector4 clearing = view.clearing;
    const Vector3 r = world - view.lens.position;
    const Vector3 a = Vector3(clearing) - view.lens.position;
    const Vector3 s = view.clearingSpan;
    const float rr = glm::dot(r, r);
    const float rs = glm::dot(r, s);
    const float square = rr * glm::dot(s, s) - rs * rs;
    // Picks the point of the segment from a to a + s that passes closest to the line of sight
    // through the given point. With no span, or one along that line, the divisor vanishes and the
    // centre serves.
    const float k = square > 1e-6f * rr
                        ? std::clamp((rs * glm::dot(r, a) - rr * glm::dot(s, a)) / square, 0.0f, 1.0f)
                        : 0;
    const Vector3 d = a + s * k;
    // The depth along the axis to that point: 1 level with it, less towards the eye. The fade
    // takes half a radius either way, so with w = 1.5 it runs from 0.75 beyond it to 0.75 before
    // it.
    const float t = glm::dot(r, d) / glm::dot(d, d);
    const float band = 0.5f * clearing.w / glm::length(d);
    const float behind = SmoothStep(1 + band, 1 - band, t);
    // Dividing by t makes a cone that narrows towards the eye. The floor on t keeps points level
    // with the eye or behind it from dividing by zero or a negative.
    const float off = glm::length(r - d * t) / (clearing.w * std::max(t, 1e-3f));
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
    // The spine's direction, taken over a short step, turns the cross-section with it, so the body
    // keeps its width in a bend. A straight spine gives (0, 1) and leaves p as it is.
    const Vector2 f = glm::normalize(Vector2(spine(p.z + 0.02f) - x, 0.02f));
    p = {x + p.x * f.y, p.y, p.z - p.x * f.x};
    // The sway is added after the model matrix, so scale and rotation leave it alone: a tail tip
    // with a sway of 8 moves 0.96 in the world.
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
    const SharedMesh mesh = Spindle();
    const std::array poses{
        MeshPose{}, MeshPose{.phase = 1.2f, .wag = 1, .waves = 6, .turn = 1.5f, .mouth = 0.3f, .flap = 0.5f}};
    // A ball, and a span out ahead of the player and down to the floor.
    for (const Vector3& span : {Vector3(0), Vector3(1.2f, -0.35f, 1.5f)}) {
        WorldView view{
            .lens = Lens::Orbiting({0, 1, 0}, 30, 57), .clearing{0, 1, 0, 1.5f}, .clearingSpan = span};
        int thinning = 0;
        int clear = 0;
        for (const MeshPose& pose : poses) {
            for (float x = -5; x <= 5; x += 0.25f) {
                for (float z = -5; z <= 5; z += 0.25f) {
                    for (const float height : {1.0f, 6.0f, 20.0f}) {
                        const MeshDraw draw{
                            mesh, PoseMatrix({x, height, z}, Euler({0, x * 40, 0}), Vector3(2)), {}, pose};
                        const bool thins =
                            std::ranges::any_of(mesh->vertices(), [&](const MeshVertex& vertex) {
                                return ThinningAt(view, Bent(draw, vertex)) > 0;
                            });
                        const bool mayThin = view.MayThin(draw);
                        // The check is one-sided: a yes without thinning is allowed, a no with
                        // thinning fails. The counts below keep it from passing when nothing is
                        // thinned or when MayThin always says yes.
                        EXPECT_TRUE(mayThin || !thins) << "at " << x << ", " << height << ", " << z;
                        thinning += thins ? 1 : 0;
                        clear += mayThin ? 0 : 1;
                    }
                }
            }
        }
        EXPECT_GT(thinning, 0);
        EXPECT_GT(clear, thinning) << "most of the sea lies clear of the cone";
    }

    WorldView view{.lens = Lens::Orbiting({0, 1, 0}, 30, 57)};
    EXPECT_FALSE(view.MayThin({mesh, PoseMatrix({0, 6, 0}, kNoRotation, Vector3(1))}));
}

// Scenery nearer the eye than the player's body or its bite ring, as a tall coral just below it on the screen
// stands, thins where it covers them, whichever way the player faces; well behind the player, or beside it
// and its ring, scenery keeps its look.
TEST(WorldView, SceneryOverThePlayerOrItsRingThins) {
    for (const Vector3& ahead : {Vector3(0, 0, 1.8f), Vector3(0, 0, -1.8f)}) {
        const WorldView view{.lens = Lens::Orbiting({0, 1, 0}, 30, 57),
                             .clearing{0, 1, 0, 1.5f},
                             .clearingSpan = ahead + Vector3(0, -0.35f, 0)};
        const Vector3 player = Vector3(view.clearing);
        const Vector3 ring = player + view.clearingSpan;
        const Vector3 eye = view.lens.position;
        // A positive distance moves the point towards the eye, a negative one away from it.
        const auto before = [&](Vector3 point, float by) {
            return ThinningAt(view, point + by * glm::normalize(eye - point));
        };
        for (const Vector3& body : {player + Vector3(0, 0, 0.5f), player - Vector3(0, 0, 0.5f),
                                    player + Vector3(0, 0.15f, 0), player - Vector3(0, 0.15f, 0)}) {
            EXPECT_GT(before(body, 0.4f), 0.4f) << "just before the body at " << body.z << ", " << ahead.z;
            EXPECT_NEAR(before(body, 3), 0.75f, 1e-3f)
                << "well before the body at " << body.z << ", " << ahead.z;
            EXPECT_EQ(before(body, -1.5f), 0) << "behind the body at " << body.z << ", " << ahead.z;
        }
        // An edge 1.15 off the axis has an off of 1.15 / 1.5, about 0.77, where the fade from 0.6
        // to 1 has already begun. Some 0.47 of the full 0.75 remains, hence lower bounds than for
        // the body.
        for (const Vector3& edge : {ring + Vector3(0, 0, 1.15f), ring - Vector3(0, 0, 1.15f),
                                    ring + Vector3(1.15f, 0, 0), ring - Vector3(1.15f, 0, 0)}) {
            EXPECT_GT(before(edge, 0.4f), 0.15f) << "just before the ring at " << edge.x << ", " << edge.z;
            EXPECT_GT(before(edge, 3), 0.4f) << "well before the ring at " << edge.x << ", " << edge.z;
        }
        // Past either end of the span k is clamped to 0 or 1, so the cone does not run on in that
        // direction.
        for (const Vector3& aside : {player + Vector3(4, 0, 0), player + Vector3(-3, 0.3f, 0),
                                     ring + 2.5f * glm::normalize(ahead), player - 1.2f * ahead}) {
            EXPECT_EQ(ThinningAt(view, aside), 0) << "off the player at " << aside.x << ", " << aside.z;
        }
    }
}

}  // namespace
}  // namespace engine
