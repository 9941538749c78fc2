#include "engine/base/PoseMatrix.h"
#include "engine/host/HeadlessHost.h"
#include "platform/gl/MeshBatch.h"
#include "platform/gl/OffscreenContext.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/Screenshot.h"
#include "platform/gl/WorldPainter.h"

namespace engine {
namespace {

// Scenery is unlit red on black water, so that a pixel that thins out shows black.
constexpr Surface kRedScenery{.outlineWidth = 0, .haze = 0, .gloss = 0, .caustics = 0.3f};
const Vector4 kUnlit{0, 0, 0, static_cast<float>(PaintKind::Unlit)};

/// An octahedron that reaches 1 along each axis.
SharedMesh Pebble() {
    std::vector<MeshVertex> vertices;
    for (const Vector3& corner : {kUp, -kUp, kForward, kRight, -kForward, -kRight}) {
        vertices.push_back(
            {.position = corner, .normal = corner, .color{1, 0, 0}, .paint = kUnlit, .shutPosition = corner});
    }
    return std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 2,
                                                                       1, 3, 2, 1, 4, 3, 1, 5, 4, 1, 2, 5});
}

/// A fish-shaped spindle, a body length long, whose mouth and tail move and which the current sways.
SharedMesh Spindle() {
    constexpr int kRings = 8;
    constexpr int kSides = 8;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float z = static_cast<float>(ring) / kRings - 0.5f;
        const float width = 0.15f * std::sin(static_cast<float>(ring) / kRings * 3.14159f) + 0.01f;
        for (int side = 0; side < kSides; ++side) {
            const float angle = static_cast<float>(side) / kSides * 6.28318f;
            const Vector3 position(width * std::cos(angle), width * std::sin(angle), z);
            vertices.push_back({.position = position,
                                .color{1, 0, 0},
                                .paint = kUnlit,
                                .shutPosition = position * Vector3(1, z > 0.3f ? 0.5f : 1, 1),
                                .sway = 8 * (0.5f - z)});
            if (ring > 0) {
                const auto at = [&](int r, int s) {
                    return static_cast<std::uint32_t>(r * kSides + s % kSides);
                };
                indices.insert(indices.end(),
                               {at(ring - 1, side), at(ring, side), at(ring, side + 1), at(ring - 1, side),
                                at(ring, side + 1), at(ring - 1, side + 1)});
            }
        }
    }
    return std::make_shared<Mesh>(vertices, indices);
}

/// The game's shaders drawing plain views, of which a test counts the red pixels.
class Thinning : public testing::Test {
protected:
    static constexpr Vector2Int kSize{540, 960};

    /// How many pixels of `view` show scenery.
    int RedPixels(const WorldView& view) {
        _target.Bind();
        _painter.Paint(view);
        const Screenshot shot(kSize);
        int red = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                red += shot.At({x, y}).r > 0.5f ? 1 : 0;
            }
        }
        return red;
    }

    /// The share of the scenery in `view` that thins out.
    float ThinnedShare(WorldView view) {
        const int thinned = RedPixels(view);
        view.clearing.w = 0;
        const int whole = RedPixels(view);
        EXPECT_GT(whole, 0) << "the scenery is in the picture";
        return whole > 0 ? static_cast<float>(whole - thinned) / static_cast<float>(whole) : 0;
    }

    static WorldView Looking(Vector4 clearing, Vector3 span) {
        return {.lens = Lens::Orbiting({0, 1, 0}, 30, 57),
                .background = kBlack,
                .clearing = clearing,
                .clearingSpan = span};
    }

private:
    OffscreenContext _context;
    DrawCounts _counts;
    WorldPainter _painter{HeadlessHost().contentFolder / "shaders", _counts};
    RenderTarget _target{kSize, false};
};

// What the cone leaves out is drawn whole: each view here draws copies of one mesh that it leaves out with
// one behind the eye, which makes the shaders thin the whole batch, so that any pixel of theirs that the
// shaders leave out tells that the cone was wrong.
TEST_F(Thinning, WhateverTheShadersThinTheConeKeeps) {
    // A fish that bends and sways, whose reach the cone must allow for, and pebbles so small that it holds
    // them to a hair of its edge.
    struct Kind {
        SharedMesh mesh;
        float scale;
        std::vector<MeshPose> poses;
    };
    const std::array kinds{
        Kind{Spindle(),
             2,
             {MeshPose{},
              MeshPose{.phase = 1.2f, .wag = 1, .waves = 6, .turn = 1.5f, .mouth = 0.3f, .flap = 0.5f}}},
        Kind{Pebble(), 0.1f, {MeshPose{}}}};
    // A ball, and a span out ahead of the player and down to the floor.
    for (const Vector3& span : {Vector3(0), Vector3(1.2f, -0.35f, 1.5f)}) {
        for (const auto& [mesh, scale, poses] : kinds) {
            const WorldView view = Looking({0, 1, 0, 1.5f}, span);
            const ThinningCone cone(view);
            std::vector<MeshDraw> kept;
            int all = 0;
            for (const MeshPose& pose : poses) {
                for (float x = -5; x <= 5; x += 0.25f) {
                    for (float z = -5; z <= 5; z += 0.25f) {
                        for (const float height : {1.0f, 6.0f, 20.0f}) {
                            const MeshDraw draw{
                                mesh, PoseMatrix({x, height, z}, Euler({0, x * 40, 0}), Vector3(scale)),
                                kRedScenery, pose};
                            ++all;
                            if (!cone.MayThin(draw)) {
                                kept.push_back(draw);
                            }
                        }
                    }
                }
            }
            EXPECT_GT(kept.size(), all / 4) << "much of the sea lies clear of the cone";

            const MeshDraw behindTheEye{
                mesh, PoseMatrix(view.lens.position - view.lens.rotation * kForward * 2.0f), kRedScenery};
            ASSERT_TRUE(cone.MayThin(behindTheEye));
            // Copies far apart on the screen share a view, so that few hide each other. The current sways one
            // way and then the other.
            const std::size_t views =
                (kept.size() + MeshBatch::kMostCopies - 2) / (MeshBatch::kMostCopies - 1);
            for (std::size_t first = 0; first < views; ++first) {
                WorldView drawn = view;
                drawn.meshes.push_back(behindTheEye);
                for (std::size_t at = first; at < kept.size(); at += views) {
                    drawn.meshes.push_back(kept[at]);
                }
                for (const float time : {0.0f, 2.244f}) {
                    drawn.time = time;
                    EXPECT_EQ(ThinnedShare(drawn), 0) << "some of view " << first << " of " << views;
                }
            }
        }
    }
}

// Scenery nearer the eye than the player's body or its bite ring, as a tall coral just below it on the screen
// stands, thins where it covers them, whichever way the player faces; well behind the player, or beside it
// and its ring, scenery keeps its look.
TEST_F(Thinning, SceneryOverThePlayerOrItsRingThins) {
    const SharedMesh pebble = Pebble();
    for (const Vector3& ahead : {Vector3(0, 0, 1.8f), Vector3(0, 0, -1.8f)}) {
        const WorldView view = Looking({0, 1, 0, 1.5f}, ahead + Vector3(0, -0.35f, 0));
        const Vector3 player = Vector3(view.clearing);
        const Vector3 ring = player + view.clearingSpan;
        const Vector3 eye = view.lens.position;
        // How much of a pebble of scenery thins out at a point.
        const auto at = [&](Vector3 point) {
            WorldView drawn = view;
            drawn.meshes.push_back({pebble, PoseMatrix(point, kNoRotation, Vector3(0.15f)), kRedScenery});
            return ThinnedShare(drawn);
        };
        const auto before = [&](Vector3 point, float by) {
            return at(point + by * glm::normalize(eye - point));
        };
        for (const Vector3& body : {player + Vector3(0, 0, 0.5f), player - Vector3(0, 0, 0.5f),
                                    player + Vector3(0, 0.15f, 0), player - Vector3(0, 0.15f, 0)}) {
            EXPECT_GT(before(body, 0.4f), 0.4f) << "just before the body at " << body.z << ", " << ahead.z;
            EXPECT_NEAR(before(body, 3), 0.75f, 0.05f)
                << "well before the body at " << body.z << ", " << ahead.z;
            EXPECT_EQ(before(body, -1.5f), 0) << "behind the body at " << body.z << ", " << ahead.z;
        }
        for (const Vector3& edge : {ring + Vector3(0, 0, 1.15f), ring - Vector3(0, 0, 1.15f),
                                    ring + Vector3(1.15f, 0, 0), ring - Vector3(1.15f, 0, 0)}) {
            EXPECT_GT(before(edge, 0.4f), 0.15f) << "just before the ring at " << edge.x << ", " << edge.z;
            EXPECT_GT(before(edge, 3), 0.4f) << "well before the ring at " << edge.x << ", " << edge.z;
        }
        for (const Vector3& aside : {player + Vector3(4, 0, 0), player + Vector3(-3, 0.3f, 0),
                                     ring + 2.5f * glm::normalize(ahead), player - 1.2f * ahead}) {
            EXPECT_EQ(at(aside), 0) << "off the player at " << aside.x << ", " << aside.z;
        }
    }
}

}  // namespace
}  // namespace engine
