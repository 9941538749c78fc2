/*
 * Checks that Placement::Of() projects a world canvas from where the camera stands now and not
 * from a position kept from earlier in the frame, by comparing its screen point with
 * Camera::WorldToScreenPoint().
 */
#include "engine/camera/Camera.h"
#include "engine/ui/paint/Placement.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(Placement, AWorldCanvasIsPlacedThroughTheLensAsItIsNow) {
    TestWorld world;
    world.LoadScene(R"(
Eye: {components: {Camera: {}}}
Chase: {components: {VirtualCamera: {}}}
Badge:
  position: [1, 1, 2]
  components: {RectTransform: {size: [2, 2]}, Canvas: {space: world, facesCamera: true}})");
    world.Step();
    const Transform& badge = world.Get<Transform>("Badge");
    Transform& eye = Camera::main()->transform();
    // The camera moves within the frame, between two placements.
    for (const Vector3& move : {Vector3(0), Vector3(3, 0, 0), Vector3(0, -2, 1)}) {
        // The moves add up, so the camera stands at offsets of (0, 0, 0), (3, 0, 0) and (3, -2,
        // 1), with no step in between that could refresh a stale view.
        eye.setPosition(eye.position() + move);
        const Vector2 seen = Placement::Of(badge).ToScreen({0, 0});
        const Vector2 expected(Camera::main()->WorldToScreenPoint(badge.position()));
        EXPECT_NEAR(seen.x, expected.x, 0.01f);
        EXPECT_NEAR(seen.y, expected.y, 0.01f);
    }
}

}  // namespace
}  // namespace engine
