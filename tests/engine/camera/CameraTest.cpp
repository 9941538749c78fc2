/*
 * Checks where the main camera looks and how it gets there. One scene holds a fish, a boss and two
 * virtual cameras, of which the one on the boss starts inactive; tests switch, move or resize
 * something, step the world and measure how far a subject is from the middle of the picture.
 * Distances near zero mean that the camera has arrived, larger ones that it is still on its way.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr const char* kScene = R"(
Eye: {components: {Camera: {}}}
Fish: {position: [5, 1, 8]}
Boss: {position: [-20, 1, 40]}
Chase:
  components:
    VirtualCamera: {follow: Fish, cameraDistance: 30, blendDuration: 1}
    ImpulseSource: {amplitude: 0.5, duration: 0.5}
Reveal:
  active: false
  components:
    VirtualCamera: {follow: Boss, lookAt: Boss, cameraDistance: 20, blendDuration: 1}
)";

class CameraTest : public testing::Test {
protected:
    CameraTest() {
        world.LoadScene(kScene);
        // The camera is placed during a frame, so one must pass before a test can measure
        // anything.
        world.Step();
    }

    /// How far an object is from the middle of the picture, at that distance from the camera.
    float Miss(const char* path, float distance) const {
        return glm::distance(world.Get(path).transform().position(),
                             Camera::main()->ViewportToWorldPoint({0.5f, 0.5f, distance}));
    }

    TestWorld world;
};

TEST_F(CameraTest, ForwardIsUpTheScreenAndPointsConvertBothWays) {
    const Camera& camera = *Camera::main();
    // Two units right of the fish and three ahead of it, so it must appear right of and above the
    // middle of the 540 by 960 screen.
    const Vector3 aheadAndRight{7, 1, 11};
    const Vector3 onScreen = camera.WorldToScreenPoint(aheadAndRight);
    EXPECT_GT(onScreen.x, 270);
    EXPECT_GT(onScreen.y, 480);
    // The way back works because the screen point keeps its depth in z.
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), aheadAndRight), 1e-3f);

    // Projects the point by hand with the lens's matrix: dividing by w gives -1 to 1, which is
    // mapped to 0 to 1 and then to pixels. What is drawn must match what WorldToScreenPoint
    // reports.
    const Vector4 clip = camera.lens().viewProjection() * Vector4(aheadAndRight, 1);
    const Vector2 drawnAt = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(540, 960);
    EXPECT_LT(glm::distance(drawnAt, Vector2(onScreen)), 0.01f);
    EXPECT_LT(camera.WorldToViewportPoint({5, 60, -30}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ATallerPhoneKeepsThePictureAcrossAndShowsMoreAboveAndBelow) {
    // Taken on the first, wider shape. On the narrower phone the same world point stays on the
    // right edge but is no longer at the top.
    const Vector3 corner = Camera::main()->ViewportToWorldPoint({1, 1, 30});
    world.host.Resize({390, 844});
    EXPECT_NEAR(Camera::main()->WorldToViewportPoint(corner).x, 1, 1e-4f);
    EXPECT_LT(Camera::main()->WorldToViewportPoint(corner).y, 1);
}

TEST_F(CameraTest, TheFishTakesTheSameShareOfTheShorterSideOnEveryShape) {
    // How tall a unit of the floor up the screen is drawn at the fish, over the screen's shorter side.
    const auto share = [&](Vector2Int size) {
        world.host.Resize(size);
        const Camera& camera = *Camera::main();
        const Vector3 fish = world.Get("Fish").transform().position();
        const float drawn = glm::distance(Vector2(camera.WorldToScreenPoint(fish)),
                                          Vector2(camera.WorldToScreenPoint(fish + Vector3(0, 0, 1))));
        return drawn / static_cast<float>(std::min(size.x, size.y));
    };
    const float phone = share({390, 844});
    for (const Vector2Int& size :
         {Vector2Int{360, 800}, Vector2Int{540, 960}, Vector2Int{768, 1024}, Vector2Int{1024, 768},
          Vector2Int{844, 390}, Vector2Int{900, 2100}, Vector2Int{2100, 900}}) {
        // The first phone is the yardstick; other shapes, upright or lying, may differ from it by
        // a quarter.
        EXPECT_NEAR(share(size) / phone, 1, 0.25f) << size.x << "x" << size.y;
    }
}

TEST_F(CameraTest, StartsOnItsSubjectAndTrailsIt) {
    EXPECT_LT(Miss("Fish", 30), 0.01f);

    world.Get("Fish").transform().setPosition({8, 1, 8});
    // Moving the fish and changing the distance together must both be trailed: one frame later the
    // camera is still off, two seconds later it has settled.
    world.Get<VirtualCamera>("Chase").setCameraDistance(40);
    world.Step();
    EXPECT_GT(Miss("Fish", 40), 2);
    world.Advance(2);
    EXPECT_LT(Miss("Fish", 40), 0.01f);

    const Vector3 before = Camera::main()->transform().position();
    // Without its subject the camera stays where it was instead of jumping to some default place.
    Destroy(world.Get("Fish"));
    world.Advance(1);
    EXPECT_LT(glm::distance(Camera::main()->transform().position(), before), 0.01f);
}

TEST_F(CameraTest, GlidesToTheNewestCameraAndBackWithoutAJump) {
    world.Get("Reveal").SetActive(true);
    // Half of the one-second blend, so the view is far from both subjects.
    world.Advance(0.5f);
    EXPECT_GT(Miss("Fish", 30), 10);
    EXPECT_GT(Miss("Boss", 20), 10);

    const Vector3 halfway = Camera::main()->transform().position();
    world.Get("Reveal").SetActive(false);
    CameraRig& rig = CameraRig::current();
    EXPECT_FLOAT_EQ(rig.glideLeft(), 1) << "the glide back starts on the next frame";
    world.Step();
    EXPECT_LT(glm::distance(Camera::main()->transform().position(), halfway), 0.1f);
    world.Advance(0.5f);
    // One frame of the glide passed in the Step above, so 1 - 0.5 - frameTime is left. The next
    // half second is a frame more than needed, and the rest stops at exactly 0.
    EXPECT_NEAR(rig.glideLeft(), 0.5f - world.frameTime, 1e-3f);
    world.Advance(0.5f);
    EXPECT_EQ(rig.glideLeft(), 0);
    EXPECT_LT(Miss("Fish", 30), 0.01f);
}

TEST_F(CameraTest, PriorityBeatsBeingNewer) {
    // Reveal, left at its default priority, is newer but does not take over. Raised to 2 it does,
    // although it was not activated again.
    world.Get<VirtualCamera>("Chase").setPriority(1);
    world.Get("Reveal").SetActive(true);
    world.Advance(1.1f);
    EXPECT_LT(Miss("Fish", 30), 0.01f);

    world.Get<VirtualCamera>("Reveal").setPriority(2);
    world.Advance(1.1f);
    EXPECT_LT(Miss("Boss", 20), 0.01f);
}

TEST_F(CameraTest, ANewSceneCutsInsteadOfGliding) {
    world.Get("Reveal").SetActive(true);
    world.Advance(1.1f);
    world.LoadScene(kScene);
    // A single frame is enough here, whereas a glide from the boss would take a second.
    world.Step();
    EXPECT_LT(Miss("Fish", 30), 0.01f);
}

TEST_F(CameraTest, AnImpulseShakesAndLeavesNoDriftEvenWithNoVirtualCamera) {
    world.Get<VirtualCamera>("Chase").setEnabled(false);
    world.Get<ImpulseSource>("Chase").GenerateImpulse();
    world.Step();
    EXPECT_GT(Miss("Fish", 30), 0.2f);
    // The impulse lasts 0.5 seconds. Afterwards the camera must be back where it was, so the shake
    // cannot build up in its position, even with no virtual camera to put it right.
    world.Advance(0.6f);
    EXPECT_LT(Miss("Fish", 30), 0.01f);
}

}  // namespace
}  // namespace engine
