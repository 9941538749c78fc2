/*
 * Checks the shipped models and the pictures made from them. Meshes must enclose a positive volume
 * and have unit normals, portraits must frame their fish, and painted pictures must be redrawn at
 * a limited rate. The tests work through the world's current assets, adding portraits of their own
 * where they need them.
 */
#include "art/RegisterArt.h"
#include "art/fish/FishSpecies.h"
#include "art/pictures/FishPortrait.h"
#include "art/pictures/LevelPicture.h"
#include "art/props/PropModel.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Time.h"
#include "engine/ui/paint/Brush.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

/// Negative for a mesh that is inside out. Measured from the floor, which closes what is open underneath.
float Volume(const Mesh& mesh) {
    // With the origin on the floor, a triangle lying in the floor would add nothing to the sum. A
    // mesh that is open there therefore measures the same as a closed one.
    const Vector3 foot{mesh.bounds().center.x, 0, mesh.bounds().center.z};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return mesh.vertices()[mesh.indices()[i + k]].position - foot;
        };
        // Each triangle spans a tetrahedron with the foot, whose volume is signed by its winding.
        // Corners at (1,0,0), (0,1,0) and (0,0,1) from the foot give 1/6, and swapping two of them
        // gives -1/6.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

void ExpectSound(const Mesh& mesh) {
    EXPECT_GT(Volume(mesh), 0);
    // A NaN anywhere fails these comparisons.
    EXPECT_TRUE(std::ranges::all_of(mesh.vertices(), [](const MeshVertex& vertex) {
        return std::abs(glm::length(vertex.normal) - 1) < 0.01f &&
               glm::distance(vertex.position, vertex.shutPosition) < 0.5f;
    }));
}

TEST(Models, EveryShippedModelLoftsSoundly) {
    TestWorld world{RegisterArt};
    const std::vector<std::string> names = Assets::current().List("models");
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A name doesn't tell the class of its asset, so the classes are tried in turn and the
        // first that matches decides what is checked.
        if (const Ref<FishSpecies> species = Assets::current().Find<FishSpecies>(name)) {
            for (const FishDetail detail : {FishDetail::Coarse, FishDetail::Normal, FishDetail::Fine}) {
                ExpectSound(*species->mesh(detail));
            }
            // Forty in view, each drawn twice for its outline, must leave room for the scenery.
            EXPECT_LT(species->mesh(FishDetail::Coarse)->triangleCount(), 1200U);
        } else if (const Ref<PropModel> prop = Assets::current().Find<PropModel>(name)) {
            ExpectSound(*prop->mesh());
        } else if (const Ref<PictureSprite> sprite = Assets::current().Find<PictureSprite>(name)) {
            EXPECT_FALSE(sprite->picture()->view.meshes.empty());
        }
    }
}

TEST(Models, APortraitIsFilledByItsFishWhateverItsShape) {
    TestWorld world{RegisterArt};
    for (const std::string species : {"fishes/sprat", "fishes/lance", "bosses/old_tangle", "bosses/midas"}) {
        world.AddAsset(species, "{class: FishPortrait, pixels: [300, 200], fish: models/" + species + "}");
        const WorldView& view = Assets::current().Load<FishPortrait>(species).picture()->view;
        const MeshDraw& fish = view.meshes.at(0);
        float furthest = 0;
        for (const MeshVertex& vertex : fish.mesh->vertices()) {
            // In the viewport both axes run from 0 to 1 with the middle at 0.5, whatever the
            // picture's shape, so one limit serves for width and height.
            const Vector3 seen = view.lens.WorldToViewport(fish.model * Vector4(vertex.position, 1));
            furthest = std::max({furthest, std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)});
        }
        // The vertex furthest out on either axis should come to 0.45 from the middle, which leaves
        // a twentieth of the picture free at that side. Both a fish that is cut off and one that
        // is too small fail.
        EXPECT_NEAR(furthest, 0.45f, 0.03f) << species;
    }
}

TEST(Models, ALevelsPictureMovesOnAtMostThirtyTimesASecondAndAPortraitHoldsStill) {
    TestWorld world{RegisterArt};
    world.AddAsset("portrait", "{class: FishPortrait, fish: models/fishes/sprat}");
    const auto& level = Assets::current().Load<LevelPicture>("models/pictures/lagoon");
    const auto& portrait = Assets::current().Load<FishPortrait>("portrait");
    UiDrawList list;
    const Brush brush{list, {}, kWhite};
    // The level is painted twice in a row, as if two widgets showed it; the second paint must not
    // count as a new revision.
    const auto paint = [&] {
        for (const PictureSprite* sprite :
             std::initializer_list<const PictureSprite*>{&level, &level, &portrait}) {
            sprite->Paint(brush, {{0, 0}, {1, 1}});
        }
    };
    paint();
    // This is a copy, so that it keeps the old revision and poses while the level's picture moves
    // on.
    const Picture before = *level.picture();
    world.Advance(0.5f);
    paint();
    const Picture& after = *level.picture();
    // Half a second has passed and the level was painted twice, yet the revision rises by one:
    // time that went by unpainted isn't made up for.
    EXPECT_EQ(after.revision, before.revision + 1);
    EXPECT_FLOAT_EQ(after.view.time, static_cast<float>(Time::time()));
    EXPECT_NE(after.view.meshes.at(0).model, before.view.meshes.at(0).model);
    EXPECT_NE(after.view.meshes.at(0).pose.phase, before.view.meshes.at(0).pose.phase);
    EXPECT_EQ(portrait.picture()->revision, 0);
    // On a 60 Hz screen it is drawn anew in every other frame.
    int revisions = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int old = level.picture()->revision;
        world.Advance(1.0f / 60);
        paint();
        revisions += level.picture()->revision - old;
    }
    // Sixty frames of 1/60 second make 30 revisions; one more or less is allowed for where the
    // first frame falls and for rounding in the clock.
    EXPECT_NEAR(revisions, 30, 1);
}

}  // namespace
}  // namespace minnow
