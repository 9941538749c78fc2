/*
 * Steps small scenes built from text frame by frame and checks what the debugging components write
 * to labels and child transforms, finding the objects by their paths.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "services/RegisterServices.h"
#include "services/debug/LineArrange.h"
#include "services/debug/SetScale.h"
#include "services/debug/StatsDisplayCanvas.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(StatsDisplay, RefreshesInRealTimeAndSeesTheSceneGrow) {
    TestWorld world{RegisterServices};
    // Sixteen frames of 1/32 s make exactly half a second, so the labels are still empty after
    // step 15 and filled on step 16.
    world.frameTime = 1.0f / 32;
    world.AddAsset("label", "components: {RectTransform: {}, Text: {}}");
    world.LoadScene(R"(
        Stats:
          components:
            StatsDisplayCanvas: {_container: ., _txtFPS: ./Rate, _txtTotalAllocatedMemory: ./Heap,
                                 _txtTotalReservedMemory: ./Reserved, _txtMonoUsedSize: ./Objects}
          children: {Rate: {extends: label}, Heap: {extends: label}, Reserved: {extends: label}, Objects: {extends: label}})");
    const auto label = [&](const std::string& name) { return world.Get<Text>("Stats/" + name).text(); };
    // With the time scale at 0, a canvas that counted scaled time would never refresh.
    Time::setTimeScale(0);
    world.Step(15);
    EXPECT_EQ(label("Rate"), "");
    world.Step();
    EXPECT_EQ(label("Rate"), "FPS:32");
    EXPECT_EQ(label("Objects"), "MUS:0.0");

    // Adds at least 1 << 20 bytes of objects, which the label shows as a growth of 1.0.
    for (std::size_t bytes = 0; bytes < 1 << 20; bytes += sizeof(Object)) {
        Object::Create("Pebble");
    }
    world.Step(16);
    EXPECT_EQ(label("Objects"), "MUS:1.0");
}

TEST(Arrangers, PlaceAndSizeChildrenByTheirIndex) {
    TestWorld world{RegisterServices};
    world.LoadScene(
        "Row: {components: {LineArrange: {_gap: [0, 0, 3]}, SetScale: {}}, children: {A: {}, B: {}, C: {}}}");
    world.Get<LineArrange>("Row").Arrange();
    world.Get<SetScale>("Row").Arrange();
    // C has index 2, so a gap of 3 puts it at z = 2 * 3 = 6.
    EXPECT_EQ(world.Get("Row/C").transform().localPosition(), Vector3(0, 0, 6));
    EXPECT_FLOAT_EQ(world.Get("Row/C").transform().localScale().y, 1.4f);
}

}  // namespace
}  // namespace minnow
