/*
 * Spawns fish of one species and checks the pose, mesh and surface that they hand to a viewer.
 * Look draws a fish into an empty view and returns its first mesh draw, while Swim moves the fish
 * by hand through the world's frames and returns the pose it ends with. Animator triggers drive
 * the bite and the death.
 */
#include "art/RegisterArt.h"
#include "art/fish/FishModel.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Viewer.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class FishModelTest : public testing::Test {
protected:
    Object& SpawnChomper() {
        return world.Spawn(
            "{extends: templates/scenery/fish, position: [0, 1, 0], "
            "components: {FishModel: {species: models/fishes/chomper}}}");
    }

    // The camera orbits the fish itself, so distance stays the same wherever the fish has swum.
    static MeshDraw Look(const Object& fish, float distance = 31) {
        WorldView view{.lens = Lens::Orbiting(fish.transform().position(), distance, 57)};
        Viewer viewer(view);
        fish.GetComponent<FishModel>()->Draw(viewer);
        return view.meshes.at(0);
    }

    /// Its pose after half a second at that many units and degrees a second.
    MeshPose Swim(const Object& fish, float speed, float turnRate) {
        Transform& transform = fish.transform();
        for (int frame = 0; frame < 30; ++frame) {
            // Turning comes first, so that the step below goes along the new heading.
            transform.setRotation(transform.rotation() * Euler({0, turnRate * world.frameTime, 0}));
            transform.setPosition(transform.position() + transform.forward() * speed * world.frameTime);
            world.Step();
            // The model is drawn in each frame, as it would be on a screen, though the pose is
            // taken from the draw after the last one.
            Look(fish);
        }
        return Look(fish).pose;
    }

    TestWorld world{RegisterArt};
};

TEST_F(FishModelTest, BeatsHarderWhenItMovesAndBendsIntoItsTurns) {
    const Object& fish = SpawnChomper();
    const MeshPose hovering = Swim(fish, 0, 0);
    // One fish swims all the courses, so each begins with the position and pose that the one
    // before left behind.
    EXPECT_GT(Swim(fish, 4, 0).wag, 1.5f * hovering.wag);
    EXPECT_GT(Swim(fish, 4, 200).turn, 0.2f);
    EXPECT_LT(Swim(fish, 4, -200).turn, -0.2f);
}

TEST_F(FishModelTest, ABiteGapesThenSnapsShutAndTheDeadLieStill) {
    const Object& fish = SpawnChomper();
    const float resting = Look(fish).pose.mouth;
    fish.GetComponent<Animator>()->SetTrigger("Bite");
    world.Advance(0.06f);
    EXPECT_GT(Look(fish).pose.mouth, resting);
    // By now 0.18 seconds have passed since the trigger, and the mouth must be fully shut, not
    // merely back at rest.
    world.Advance(0.12f);
    EXPECT_EQ(Look(fish).pose.mouth, 0);

    fish.GetComponent<Animator>()->SetTrigger("Die");
    world.Advance(1);
    EXPECT_EQ(Look(fish).pose.wag, 0);
    // Column 1 of the matrix is where the model's up axis points; a negative y means that the fish
    // lies belly up.
    EXPECT_LT(Look(fish).model[1].y, 0);
}

TEST_F(FishModelTest, ASpeciesSharesItsMeshesButNotItsFlash) {
    const Object& hit = SpawnChomper();
    const Object& other = SpawnChomper();
    hit.GetComponent<FishModel>()->material().SetColor("_EmissionColor", kWhite);
    // The meshes are compared by address: two fish of a species must share one mesh, while a
    // colour set on one material stays with its fish.
    EXPECT_EQ(Look(hit).mesh, Look(other).mesh);
    EXPECT_EQ(Look(hit).surface.emission, kWhite);
    EXPECT_EQ(Look(other).surface.emission, kBlack);
    EXPECT_LT(Look(hit, 60).mesh->triangleCount(), Look(hit, 10).mesh->triangleCount());
}

}  // namespace
}  // namespace minnow
