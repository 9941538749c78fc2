/*
 * Runs a scene item at a fixed frame rate and watches the render scale, which starts at 0.85 and
 * moves in steps of 0.05.
 */
#include "core/scenes/SceneItem.h"
#include "engine/graphics/Graphics.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

struct PlainSceneItem : SceneItem {
    Ref<Canvas> mainCanvas() override { return nullptr; }
};

TEST(SceneItem, TheRenderScaleFollowsTheFrameRateInSteps) {
    const struct {
        float fps;
        float afterOneDecision;
        float inTheEnd;
    } cases[] = {{25, 0.8f, 0.65f}, {40, 0.85f, 0.85f}, {60, 0.9f, 1}};
    for (const auto& [fps, afterOneDecision, inTheEnd] : cases) {
        TestWorld world;
        world.frameTime = 1 / fps;
        Object::Create("Scene").AddComponent<PlainSceneItem>();
        // Nothing has changed after 14 seconds; by 20 the first decision is made. Slow frames
        // lower the scale to 0.8, fast ones raise it to 0.9, and 40 frames a second keep it.
        world.Advance(14);
        EXPECT_FLOAT_EQ(Graphics::current().renderScale(), 0.85f);
        world.Advance(6);
        EXPECT_FLOAT_EQ(Graphics::current().renderScale(), afterOneDecision);
        world.Advance(60);
        EXPECT_FLOAT_EQ(Graphics::current().renderScale(), inTheEnd);
    }
}

}  // namespace
}  // namespace minnow
