/*
 * Runs each placement component in a small scene loaded from text, by letting time pass or by
 * calling it directly, and reads the resulting transforms.
 */
#include "core/RegisterCore.h"
#include "core/maths/VectorExtensions.h"
#include "core/placement/MoveHelper.h"
#include "core/placement/RowCreatorHelper.h"
#include "core/placement/SimpleRotator.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(SimpleRotator, TurnsAboutTheTargetsOwnAxisAtItsModifiedSpeed) {
    TestWorld world{RegisterCore};
    world.LoadScene(R"(
Wheel:
  rotation: [0, 0, 90]
  components: {SimpleRotator: {_target: ., _rotateSpeed: 1, _rotateAxis: [0, 90, 0]}})");
    SimpleRotator& wheel = world.First<SimpleRotator>();
    const Vector3 right = wheel.transform().right();
    // Speed 1 doubled, times an axis of 90, is 180 degrees a second: a quarter turn in half a
    // second. The wheel starts rolled, so a turn about the world's y axis would miss this result.
    wheel.rotateSpeed.AddModifier("test", {2, NumericAction::Multiply});
    world.Advance(0.5f);
    EXPECT_LT(SqrDistance(wheel.transform().forward(), right), 1e-6f);
}

TEST(TransformRandomizer, DrawsOneScaleFromARangeInEitherOrder) {
    TestWorld world{RegisterCore};
    world.LoadScene("Rock: {components: {TransformRandomizer: {_scaleRange: [3, 2]}}}");
    world.Step();
    const Vector3 scale = world.Get("Rock").transform().localScale();
    // One draw serves all three axes, and the backward range still means 2 to 3.
    EXPECT_EQ(scale, Vector3(scale.x));
    EXPECT_NEAR(scale.x, 2.5f, 0.5f);
}

TEST(PlacementTools, ARowIsMovedAndTakenBack) {
    TestWorld world{RegisterCore};
    world.LoadScene(R"(
Row:
  components: {RowCreatorHelper: {_firts: ./a, _offset: [2, 0, 0]}, MoveHelper: {_targets: [./b]}}
  children: {a: {position: [1, 0, 0]}, b: {}})");
    const Transform& second = world.Get("Row/b").transform();
    world.First<RowCreatorHelper>().AutoFill();
    world.First<RowCreatorHelper>().ToRow();
    MoveHelper& mover = world.First<MoveHelper>();
    mover.StartMove();
    mover.setMove({0, 5, 0});
    // A move counts from where StartMove found b, so 5 and then 1 give y = 1, not 6. The x of 3 is
    // 1 plus the offset of 2.
    mover.setMove({0, 1, 0});
    EXPECT_EQ(second.position(), Vector3(3, 1, 0));
    mover.Revert();
    EXPECT_EQ(second.position(), Vector3(3, 0, 0));
}

}  // namespace
}  // namespace minnow
