/*
 * Checks a module that drives a capsule collider's size from modifiable values, and one that rolls
 * a percentage chance. The first test follows the size through enabling and disabling, and the
 * second counts successes over many rolls.
 */
#include "services/ServicesWorld.h"
#include "services/modules/ColliderSizeModule.h"
#include "services/modules/RandomModule.h"

namespace minnow {
namespace {

class BodySize final : public CapsuleColliderSizeModule {
    CapsuleCollider& targetCollider() const override { return *GetComponent<CapsuleCollider>(); }
};

TEST(SizeModule, FollowsItsModifiersWhileEnabledAndCatchesUpAfterwards) {
    ServicesWorld world;
    world.registry.Add<BodySize>();
    world.LoadScene("Fish: {components: {CapsuleCollider: {radius: 1, height: 3}, BodySize: {}}}");
    BodySize& body = world.First<BodySize>();
    const CapsuleCollider& capsule = world.First<CapsuleCollider>();

    body.size.AddModifier("level", FloatModifier(2, NumericAction::Multiply));
    EXPECT_EQ(Vector2(capsule.radius(), capsule.height()), Vector2(2, 6));
    body.setEnabled(false);
    body.size.ClearModifiers();
    // The modifiers are already gone, but a disabled module leaves the capsule at 2. Enabling it
    // again brings back the scene's 1 and 3.
    EXPECT_EQ(capsule.radius(), 2);
    body.setEnabled(true);
    EXPECT_EQ(Vector2(capsule.radius(), capsule.height()), Vector2(1, 3));
}

TEST(RandomModule, SucceedsAsOftenAsItsWholePercentOutOf99) {
    const ServicesWorld world;
    const auto successes = [](float chance) {
        const RandomModule module(chance);
        int count = 0;
        for (int roll = 0; roll < 9900; ++roll) {
            count += module.Try();
        }
        return count;
    };
    // The fraction is dropped, so 0.9 counts as 0 and never succeeds.
    EXPECT_EQ(successes(0.9f), 0);
    // 1.9 counts as 1, and 1 in 99 of 9900 rolls is 100. The spread is about 10, so 35 leaves room
    // for chance.
    EXPECT_NEAR(successes(1.9f), 100, 35);
    EXPECT_EQ(successes(99), 9900);
}

}  // namespace
}  // namespace minnow
