/*
 * Composes frames from small scenes and checks what reaches them: which meshes are drawn and with
 * what surface, how decals are ordered, who drew them, and how a trail grows and fades. The
 * fixture loads a scene with a camera and steps it once. Tests then spawn components and compose
 * again after each change, because a view shows the world only as it was when composed.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/TrailRenderer.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class GraphicsTest : public testing::Test {
protected:
    GraphicsTest() {
        world.LoadScene("{Eye: {components: {Camera: {}}}, Rig: {components: {VirtualCamera: {}}}}");
        world.Step();
    }

    /// A triangle that reaches 1 to either side.
    MeshRenderer& AddModel(const std::string& yaml = "components: {MeshRenderer: {}}") {
        MeshRenderer& renderer = *world.Spawn(yaml).GetComponentInChildren<MeshRenderer>();
        renderer.setMesh(std::make_shared<Mesh>(
            std::vector<MeshVertex>{{.position{-1, 0, 0}}, {.position{0, 0, 1}}, {.position{1, 0, 0}}},
            std::vector<std::uint32_t>{0, 1, 2}));
        return renderer;
    }

    // Composes anew at each call and throws when the frame has no world, so a test that expects
    // none must ask Compose() itself.
    static WorldView View() { return Graphics::current().Compose().world.value(); }

    TestWorld world;
};

TEST_F(GraphicsTest, OnlyWhatIsEnabledAndAliveIsDrawn) {
    MeshRenderer& first = AddModel();
    MeshRenderer& second = AddModel();
    MeshRenderer& third = AddModel();
    second.setEnabled(false);
    EXPECT_EQ(View().meshes.size(), 2);
    DestroyNow(third.object());
    first.object().SetActive(false);
    EXPECT_TRUE(View().meshes.empty());
    second.setEnabled(true);
    EXPECT_EQ(View().meshes.size(), 1);

    world.LoadScene("Empty: {}");
    EXPECT_FALSE(Graphics::current().Compose().world);
}

TEST_F(GraphicsTest, AMeshIsLeftOutOnlyWhenAllOfItIsOffTheScreen) {
    Transform& model = AddModel().transform();
    model.setPosition({10, 0, 0});  // The picture's edge is at 5.5.
    EXPECT_TRUE(View().meshes.empty());
    // At x = 10 the triangle spans 9 to 11, past the edge; scaled by 5 it spans 5 to 15 and
    // reaches back into the picture, though its centre stays outside.
    model.setLocalScale(Vector3(5));
    EXPECT_EQ(View().meshes.size(), 1);
}

TEST_F(GraphicsTest, ACloneHasAMaterialOfItsOwn) {
    MeshRenderer& original = AddModel("components: {MeshRenderer: {material: {gloss: 0.25}}}");
    Material& copy = Instantiate(original).material();
    copy.SetColor("_EmissionColor", kWhite);

    EXPECT_EQ(copy.GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(copy.surface.emission, kWhite);
    // The first mesh is the original's, whose emission must stay black though the clone's was set
    // to white.
    EXPECT_EQ(View().meshes.at(0).surface.emission, kBlack);
    EXPECT_TRUE(copy.HasProperty("_EmissionColor"));
    EXPECT_FALSE(copy.HasProperty("_Sparkle"));
}

TEST_F(GraphicsTest, AnOutlineReplacesTheInkBeneathItWhileEnabled) {
    MeshRenderer& model = AddModel(
        "{components: {Outline: {color: FF0000}}, children: {Body: {components: {MeshRenderer: {}}}}}");
    EXPECT_EQ(View().meshes.at(0).surface.ink, Color::Hex(0xFF0000));
    model.GetComponentInParent<Outline>()->setEnabled(false);
    EXPECT_EQ(View().meshes.at(0).surface.ink, Surface{}.ink);
}

TEST_F(GraphicsTest, ShapesLieOverShadowsInTheirSortingOrder) {
    // The components are not listed in drawing order, so sorting has to bring it about: the shadow
    // first, then -1, the quad without a number, and 2.
    world.Spawn("components: {Line: {sortingOrder: 2}, BlobShadow: {}, Disc: {sortingOrder: -1}, Quad: {}}");
    std::vector<DecalKind> kinds;
    std::ranges::transform(View().decals, std::back_inserter(kinds), &Decal::kind);
    EXPECT_EQ(kinds, (std::vector{DecalKind::Shadow, DecalKind::Disc, DecalKind::Flat, DecalKind::Line}));
}

TEST_F(GraphicsTest, AFrameNamesWhoDrewEachThingOnlyWhenAsked) {
    const Object& model = AddModel().object();
    const Object& shapes = world.Spawn("components: {Line: {sortingOrder: 2}, Disc: {}}");
    const Object& shadow = world.Spawn("components: {BlobShadow: {}}");  // which adds to the view itself
    EXPECT_FALSE(Graphics::current().Compose().drawers);

    Graphics::current().setNamingDrawers(true);
    const Frame frame = Graphics::current().Compose();
    Graphics::current().setNamingDrawers(false);
    EXPECT_EQ(frame.drawers->meshes, std::vector<const Object*>{&model});
    ASSERT_EQ(frame.world->decals.size(), 3);
    ASSERT_EQ(frame.drawers->decals.size(), 3);
    for (std::size_t i = 0; i < frame.world->decals.size(); ++i) {
        EXPECT_EQ(frame.drawers->decals[i],
                  frame.world->decals[i].kind == DecalKind::Shadow ? &shadow : &shapes);
    }
    EXPECT_EQ(frame.drawers->quads.size(), frame.ui.quads.size());
}

TEST_F(GraphicsTest, ATrailMarksTheWayButNotATeleportAndFadesAtRest) {
    TrailRenderer& trail = *world.Spawn("components: {TrailRenderer: {lifetime: 0.5, width: 0.5}}")
                                .GetComponent<TrailRenderer>();
    // Moves the trail by step in each frame and returns the decal area of the last frame only,
    // since area starts again at 0 each time. Half the cross product of a piece's diagonals is its
    // area.
    const auto swim = [&](float step, int frames) {
        float area = 0;
        for (int frame = 0; frame < frames; ++frame) {
            trail.transform().setPosition(trail.transform().position() + kForward * step);
            world.Step();
            area = 0;
            for (const Decal& piece : View().decals) {
                const auto& [a, b, c, d] = piece.corners;
                area += glm::length(glm::cross(c - a, d - b)) / 2;
            }
        }
        return area;
    };

    // Of the 3 swum, the last thirty frames of 0.05 live on, which makes 1.5. At width 0.5 a full
    // strip would cover 0.75; the taper leaves two thirds of it, 0.5.
    const float narrow = swim(0.05f, 60);
    EXPECT_NEAR(narrow, 1.5f * 0.5f * 2 / 3, 0.05f) << "1.5 long, tapering";
    trail.setWidthMultiplier(2);
    EXPECT_NEAR(swim(0.05f, 1), 2 * narrow, 0.05f);
    // A jump of 8 in one frame drops the trail laid so far instead of stretching a piece across
    // the gap.
    EXPECT_EQ(swim(-8, 1), 0);
    EXPECT_GT(swim(0.05f, 20), 0);
    EXPECT_EQ(swim(0, 40), 0);
}

}  // namespace
}  // namespace engine
