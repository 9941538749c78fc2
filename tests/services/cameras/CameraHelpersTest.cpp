/*
 * Runs the camera helpers in one scene with a real camera, a canvas and a pool of event shots.
 * Movement and shots take time, so the tests advance the world and then compare transforms,
 * anchors or the name of the followed object. What a pinned label should show is computed by
 * projecting the world point through the main camera.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/cameras/EventCamera.h"
#include "services/cameras/RegisterCameras.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class CameraHelpers : public testing::Test {
protected:
    CameraHelpers() {
        world.LoadScene(R"(
Eye: {components: {Camera: {}}}
Rig: {components: {VirtualCamera: {}}}
Badge: {components: {Billboard: {}}}
Buoy: {rotation: [40, 0, 70], components: {AlignToAxis: {}}}
Fish: {position: [2, 0, 3]}
Gate: {position: [-4, 0, 0]}
Canvas:
  components: {Canvas: {}, RectTransform: {}}
  children: {Label: {components: {RectTransform: {}, CanvasWorldPositionLinker: {}}}}
Director:
  components: {EventCamera: {_camerasPool: ./Shot}}
  children: {Shot: {components: {VirtualCamera: {priority: 1}, EventCameraItem: {}}}})");
    }

    Transform& At(const char* path) { return world.Get(path).transform(); }
    /// The name of what the event camera is showing.
    std::string Shown() {
        // Any number of shots but one is returned as that number: "0" when the view has been given
        // back, "2" if two shots ran at once.
        const auto shots = world.world().scenes().sceneStage().GetComponentsInChildren<EventCameraItem>();
        return shots.size() == 1 ? shots[0]->camera().follow()->object().name()
                                 : std::to_string(shots.size());
    }

    TestWorld world{RegisterCameras};
};

// A forward.y below -0.5 means that the eye looks down by more than 30 degrees. The scene gives it
// no rotation, so this comes from the virtual camera.
TEST_F(CameraHelpers, ABillboardFacesTheFirstShotAndABuoyRightsItself) {
    world.Step(2);
    EXPECT_LT(At("Eye").forward().y, -0.5f);
    EXPECT_NEAR(Angle(At("Badge").rotation(), At("Eye").rotation()), 0, 0.1f);
    EXPECT_NEAR(At("Buoy").up().y, 1, 1e-4f);
}

TEST_F(CameraHelpers, APinnedElementGlidesAfterItsTargetAndGetsItsAnchorsBack) {
    auto& linker = world.Get<CanvasWorldPositionLinker>("Canvas/Label");
    const auto& rect = world.Get<RectTransform>("Canvas/Label");
    // Advances a second before it compares, as the label glides and doesn't jump.
    const auto settlesOver = [&](Vector3 point) {
        world.Advance(1);
        return glm::distance(rect.anchorMax(), Vector2(Camera::main()->WorldToViewportPoint(point))) < 1e-3f;
    };
    linker.Magnet(At("Fish"), kRight);
    // Moved after the call, to show that the target is followed: (3, 0, 3) plus one unit to the
    // right is (4, 0, 3).
    At("Fish").setPosition({3, 0, 3});
    EXPECT_TRUE(settlesOver({4, 0, 3}));
    linker.DisableMagnetTarget();
    EXPECT_TRUE(settlesOver({3, 0, 3}));

    linker.Magnet(At("Fish"), kRight);
    // A fixed point replaces both the target and its offset, or the label would settle at (1, 0,
    // 5).
    linker.Magnet(Vector3(0, 0, 5));
    EXPECT_TRUE(settlesOver({0, 0, 5}));
    linker.Magnet(At("Fish"));
    // The fish goes before another frame has run, and the label still settles at its last place.
    Destroy(world.Get("Fish"));
    EXPECT_TRUE(settlesOver({3, 0, 3}));

    linker.setEnabled(false);
    EXPECT_EQ(rect.anchorMin(), Vector2(0.5f));
}

TEST_F(CameraHelpers, EventShotsTakeTurnsAndAlwaysGiveTheViewBack) {
    auto& director = world.Get<EventCamera>("Director");
    for (const char* name : {"Fish", "Gate", "Gate"}) {
        director.ShowAndHide(At(name), 1);
    }
    // Half a second puts the looks in the middle of the one-second shots, at 0.5, 1.5 and 2.5 s.
    // Gate is asked for twice in a row but shown once, so the third look finds no shot.
    world.Advance(0.5f);
    for (const char* shown : {"Fish", "Gate", "0"}) {
        EXPECT_EQ(Shown(), shown);
        world.Advance(1);
    }

    director.ShowAndHide(At("Fish"), 1);
    director.HideAll();
    // No time passes after HideAll, so Gate must show at once and not wait for Fish's second to
    // end.
    director.ShowAndHide(At("Gate"), 1);
    EXPECT_EQ(Shown(), "Gate");
}

}  // namespace
}  // namespace minnow
