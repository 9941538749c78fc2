/*
 * Draws small scenes with the real shaders into an offscreen target and reads single pixels back.
 * The fixture looks almost straight down on black water, so a floor point (x, z) maps to a
 * predictable pixel, and a test spawns objects, steps the world once to draw them and compares
 * colours. The last two tests do without the fixture and work on the picture textures and on the
 * loading of shaders directly.
 */
#include "engine/camera/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SeenThrough.h"
#include "platform/gl/OffscreenRenderer.h"
#include "support/Looks.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);

/// An unlit red octahedron that reaches 1 along each axis.
SharedMesh Gem() {
    std::vector<MeshVertex> vertices;
    for (const Vector3& corner : {kUp, -kUp, kForward, kRight, -kForward, -kRight}) {
        vertices.push_back({.position = corner,
                            .normal = corner,
                            .color{1, 0, 0},
                            .paint{0, 0, 0, static_cast<float>(PaintKind::Unlit)},
                            .shutPosition = corner});
    }
    // Corner 0 is the top, 1 the bottom and 2 to 5 go round the middle. The lower faces take the
    // middle corners in reverse, so that all eight wind the same way seen from outside.
    return std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 2,
                                                                       1, 3, 2, 1, 4, 3, 1, 5, 4, 1, 2, 5});
}

/// Black water seen from nearly straight above.
class GlRendererTest : public testing::Test {
protected:
    GlRendererTest() {
        // The renderer and its typesetter go into the host before the scene is loaded. Members are
        // already built when this body runs, although the renderer is declared last.
        world.host.devices.renderer = &renderer;
        world.host.devices.typesetter = renderer.typesetter();
        world.host.Resize({270, 480});
        world.LoadScene(R"(
Eye: {components: {Camera: {}, Environment: {water: {deep: "000000"}}}}
Rig: {components: {VirtualCamera: {pitch: 89, cameraDistance: 15}}})");
    }

    // The outline is wide and green against the red body, so one pixel tells which of the two was
    // hit.
    MeshRenderer& AddGem() {
        MeshRenderer& gem =
            *world.Spawn("components: {MeshRenderer: {material: {ink: 00FF00, outlineWidth: 60, haze: 0}}}")
                 .GetComponent<MeshRenderer>();
        gem.setMesh(Gem());
        return gem;
    }

    /// What the last frame shows at a point of the floor.
    Color At(float x, float z) const {
        // Captures the frame anew on each call, so it shows the last step drawn; a test that reads
        // many pixels does better to keep one capture.
        return renderer.Capture().At(Vector2Int(Camera::main()->WorldToScreenPoint({x, 0, z})));
    }

    TestWorld world;
    // Has to follow the world, as it takes the content folder from the world's host.
    OffscreenRenderer renderer{world.host.contentFolder};
};

TEST_F(GlRendererTest, AMeshStandsWhereTheCameraSaysInsideItsOutlineAtAnyRenderScale) {
    AddGem().transform().setPosition({0.5f, 0, 2});
    for (const float scale : {1.0f, 0.65f}) {
        Graphics::current().setRenderScale(scale);
        world.Step();
        EXPECT_THAT(At(0.5f, 2), Looks(kRed));
        // The gem reaches from 0.5 to 1.5 along x, so 1.6 lies just outside its body and within
        // the outline. The point at z = -2 below would be red if the picture were upside down.
        EXPECT_THAT(At(1.6f, 2), Looks(kGreen));
        EXPECT_THAT(At(0.5f, -2), Looks(kBlack));
    }
}

TEST_F(GlRendererTest, EmissionFlashesAMeshAndItHidesShapesUnlessTheyAreOnTop) {
    AddGem().material().SetColor("_EmissionColor", kWhite);
    world.Spawn("components: {Disc: {radius: 2, color: 0000FF}}");
    world.Step();
    EXPECT_THAT(At(0, 0), Looks(kWhite));
    // 1.7 is beyond the gem and its outline but inside the disc's radius of 2.
    EXPECT_THAT(At(1.7f, 0), Looks(Color::Hex(0x0000FF)));

    world.Spawn("components: {Disc: {color: FF0000, onTop: true}}");
    world.Step();
    EXPECT_THAT(At(0, 0), Looks(kRed));
}

TEST_F(GlRendererTest, ThePlayersOutlineShowsThroughABodyOrAFlashOverItAndSceneryBeforeItThinsOut) {
    // A big white body hangs over a small player whose outline is green.
    MeshRenderer& player = AddGem();
    player.transform().setLocalScale(Vector3(0.5f));
    // Marks the player as the one whose outline stays visible through what covers it.
    player.object().AddComponent<SeenThrough>();
    MeshRenderer& body = AddGem();
    // With the body's own outline black, green in the picture can come from the player alone.
    body.material().surface.ink = kBlack;
    body.material().SetColor("_EmissionColor", kWhite);
    body.transform().setPosition({0, 3, 0});
    body.transform().setLocalScale(Vector3(2));
    world.Step();
    EXPECT_THAT(At(0.1f, 0), Looks(kWhite)) << "the body still hides the player";
    // At half size the player reaches 0.5, so 0.62 falls in its outline, while 1.2 is past that
    // and still under the body, which reaches 2.
    EXPECT_THAT(At(0.62f, 0), Looks(kGreen)) << "but not its outline";
    EXPECT_THAT(At(1.2f, 0), Looks(kWhite));

    // And a flash over everything, as a blast's, leaves it too.
    Object& flash = world.Spawn("components: {Disc: {radius: 3, color: FFFFFF, onTop: true}}");
    world.Step();
    EXPECT_THAT(At(0.1f, 0), Looks(kWhite));
    EXPECT_THAT(At(0.62f, 0), Looks(kGreen)) << "the outline over a flash";
    // Left in place, the flash would cover the pixels counted next.
    DestroyNow(flash);

    // Scenery in the same place thins out to show the player.
    body.material().surface.caustics = 0.3f;
    world.Step();
    const Screenshot shot = renderer.Capture();
    int redPixels = 0;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            const Vector2Int at =
                Vector2Int(Camera::main()->WorldToScreenPoint({0, 0, 0})) + Vector2Int(x, y);
            // Used as a plain predicate, so that a pixel of another colour counts as 0 and does
            // not fail the test. The body glows white, so red comes from the player beneath it.
            redPixels += testing::Matches(Looks(kRed))(shot.At(at)) ? 1 : 0;
        }
    }
    EXPECT_GT(redPixels, 10);
    // The square holds 7 * 7 = 49 pixels. All of them red would mean that the body had vanished
    // altogether.
    EXPECT_LT(redPixels, 49) << "it thins out, rather than going";
}

TEST_F(GlRendererTest, AShoalIsDrawnWithAFewCallsAndOneFishOfItCanFlash) {
    const SharedMesh mesh = Gem();
    // Five to a row, one unit apart: index 17 stands at x = 17 % 5 - 2 = 0 and z = 17 / 5 - 4 =
    // -1.
    const auto place = [](int index) { return Vector3(index % 5 - 2, 0, index / 5 - 4); };
    for (int index = 0; index < 40; ++index) {
        MeshRenderer& gem = AddGem();
        // AddGem builds a mesh of its own for each gem. Sharing one lets the renderer draw the
        // copies together.
        gem.setMesh(mesh);
        gem.transform().setPosition(place(index));
        gem.transform().setLocalScale(Vector3(0.3f));
        gem.material().surface.emission = index == 17 ? kWhite : kBlack;
    }
    world.Step();

    // Covers the whole frame, so 40 gems with one call each would be far over it. The flashing gem
    // has to keep its own emission within the shared calls.
    EXPECT_LE(renderer.counts().calls, 6);
    for (int index = 0; index < 40; ++index) {
        EXPECT_THAT(At(place(index).x, place(index).z), Looks(index == 17 ? kWhite : kRed)) << index;
    }
}

TEST_F(GlRendererTest, ShapesCoverWhatTheirFieldsSay) {
    struct Case {
        const char* shape;
        Vector2 covered;
        Vector2 bare;
    };
    // Angles are in radians, from +z towards +x. That is why an arc from 2 to 7 covers (0.2, 1.5),
    // at about 0.13 + 6.28 = 6.41, but not (1.5, 0.2), at about 1.44. Four dashes repeat every
    // quarter turn, so an offset of 0.5 swaps dash and gap.
    const std::vector<Case> cases{
        {"Disc: {ring: true, radius: 2, thickness: 0.4}", {2, 0}, {1.7f, 0}},
        {"Disc: {radius: 2, endAngle: 1.5}", {1, 1}, {-1, 1}},
        {"Disc: {radius: 2, startAngle: 2, endAngle: 7}", {0.2f, 1.5f}, {1.5f, 0.2f}},
        {"Disc: {radius: 2, endAngle: -1.5}", {-1, 1}, {1, 1}},
        {"Disc: {radius: 2, dashCount: 4, dashSpacing: 0.5}", {1, 1}, {1.5f, 0}},
        {"Disc: {radius: 2, dashCount: 4, dashSpacing: 0.5, dashOffset: 0.5}", {1.5f, 0}, {1, 1}},
        {"Line: {start: [-2, 0, 0], end: [2, 0, 2], thickness: 0.4}", {1, 1.5f}, {1, 1}},
        {"Line: {end: [0, 0, 4], thickness: 0.4, dashCount: 2, roundEnds: false}", {0, 1}, {0, 2}},
        {"Quad: {c: [2, 0, 3]}", {1, 1.5f}, {1.5f, 0}},
    };
    for (const auto& [shape, covered, bare] : cases) {
        Object& object = world.Spawn(fmt::format("components: {{{}}}", shape));
        world.Step();
        EXPECT_THAT(At(covered.x, covered.y), Looks(kWhite)) << shape;
        EXPECT_THAT(At(bare.x, bare.y), Looks(kBlack)) << shape;
        // The next shape needs empty water, or this one could cover its bare point.
        DestroyNow(object);
    }
}

TEST_F(GlRendererTest, ALaneFillsFromItsObjectForwards) {
    world.Spawn("components: {FillingLane: {length: 4, width: 2, progress: 0.5, emptyOpacity: 0}}");
    world.Step();
    // Half of a length of 4 fills up to z = 2, so 1.5 is filled and 2.5 is not. With an empty
    // opacity of 0 the rest shows the water.
    EXPECT_GT(At(0.7f, 1.5f).r, 0.6f);
    EXPECT_THAT(At(0.7f, 2.5f), Looks(kBlack));
}

TEST_F(GlRendererTest, AWindowWithNoSizeDrawsNothing) {
    AddGem();
    world.Step();
    Frame frame = Graphics::current().Compose();
    frame.size = {0, 0};
    renderer.Draw(frame);
    // The step before drew the gem, so 0 also shows that the counts start afresh with each frame
    // drawn.
    EXPECT_EQ(renderer.counts().calls, 0);
}

TEST(PictureTextures, APictureIsDrawnOnlyWhenItChangesAndLeavesTheScreenAlone) {
    // Comes first because the GL objects below need a current context, both when they are made and
    // when they are destroyed.
    const OffscreenContext context;
    DrawCounts counts;
    WorldPainter painter(HeadlessHost().contentFolder / "shaders", counts);
    PictureTextures textures(painter, false);
    const auto picture = std::make_shared<Picture>();
    picture->view.lens = Lens::Orbiting({}, 6, 20);
    picture->view.lens.aspect = 1;
    picture->view.meshes.push_back({.mesh = Gem(), .surface{.outlineWidth = 0}});

    const RenderTarget screen({4, 4}, false);
    screen.Bind();
    painter.Paint({.background = kGreen});
    textures.Texture(picture);
    textures.Texture(picture);
    // The counts add up here. The plain background took no call and the second request reused the
    // texture, which leaves the one call for the gem.
    EXPECT_EQ(counts.calls, 1);
    EXPECT_THAT(Screenshot(screen.size()).At({0, 0}), Looks(kGreen)) << "the screen is bound again";

    // The revision is what marks a picture as changed: nothing else differs here, and it is drawn
    // again.
    ++picture->revision;
    textures.Texture(picture);
    EXPECT_EQ(counts.calls, 2);
}

TEST(Shaders, AMissingOrBrokenOneIsNamed) {
    const TemporaryFolder content;
    // Works on a copy, so that breaking and removing shaders leaves the game's own files alone.
    std::filesystem::copy(HeadlessHost().contentFolder / "shaders", content.path() / "shaders");
    // Wrapped in a function because the matcher has to make the call itself to catch what the
    // constructor throws.
    const auto start = [&] { const OffscreenRenderer renderer(content.path()); };
    const auto failsNaming = [](const char* file) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file));
    };

    content.Write("shaders/floor.frag", "void main() { nonsense }");
    EXPECT_THAT(start, failsNaming("floor.frag"));
    std::filesystem::remove(content.path() / "shaders/toon.vert");
    // floor.frag is still broken at this point, so the missing file has to be the one reported.
    EXPECT_THAT(start, failsNaming("toon.vert"));
}

}  // namespace
}  // namespace engine
