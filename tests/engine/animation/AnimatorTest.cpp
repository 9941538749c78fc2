/*
 * Plays the clips of one small controller and reads back channels, bones and the object's
 * position. Parameters are set first and take effect as the world advances in frames of 0.01
 * seconds, so most expected values are a clip's keys evaluated at the time advanced. The clips
 * cover the ways a parameter can drive one: started by a trigger, faded by a bool, chosen by an
 * int or weighed by a float.
 */
#include "engine/animation/Animator.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Two frames' worth of a channel that rises by 1 per second, since the clip's time may be off by a
// frame.
constexpr float kClose = 0.02f;

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        world.frameTime = 0.01f;
        world.AddAsset("animators/test", R"(
class: AnimatorController
parameters: {Bite: Trigger, Die: Trigger, Puff: Bool, Mood: Int, Speed: Float, Nod: Trigger, Walk: Bool}
clips:
  bite: {parameter: Bite, channels: {mouth: [[0, 0], [1, 1]]}}
  die: {parameter: Die, hold: true, stops: [bite], channels: {roll: [[0, 0], [0.5, 180]]}}
  puff: {parameter: Puff, fade: 0.2, channels: {swell: [[0, 1]]}}
  sulk: {parameter: Mood, equals: 2, fade: 0, channels: {swell: [[0, 10]]}}
  swim: {parameter: Speed, channels: {swell: [[0, 100]]}}
  nod: {parameter: Nod, moves: {Spine/Head: {y: [[0, 0], [1, 2]], scale: [[0, 0], [1, 1]]}}}
  walk: {parameter: Walk, loop: true, fade: 0, rootMotion: {z: [[0, 0], [0.25, 1]]}}
)");
        // The quarter turn about y makes the fish's own forward the world's x, which the root
        // motion test relies on.
        world.LoadScene(R"(
Fish:
  rotation: [0, 90, 0]
  components: {Animator: {controller: animators/test}}
  children: {Spine: {children: {Head: {position: [0, 1, 0]}}}}
)");
    }

    Animator& animator() { return world.Get<Animator>("Fish"); }

    TestWorld world;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceAndFromTheStartEachTime) {
    animator().SetTrigger("Bite");
    world.Advance(0.5f);
    EXPECT_NEAR(animator().Channel("mouth"), 0.5f, kClose);
    // Triggered again halfway, the clip restarts: 0.75 seconds later the mouth is at 0.75, where a
    // clip that ran on would have ended at 1.
    animator().SetTrigger("Bite");
    world.Advance(0.75f);
    EXPECT_NEAR(animator().Channel("mouth"), 0.75f, kClose);
    world.Advance(0.3f);
    EXPECT_EQ(animator().Channel("mouth"), 0);
    EXPECT_FALSE(animator().IsPlaying("bite"));
}

TEST_F(AnimatorTest, AHeldClipStopsOthersAndLastsUntilTheAnimatorIsDisabled) {
    animator().SetTrigger("Bite");
    animator().SetTrigger("Die");
    world.Advance(0.2f);
    EXPECT_FALSE(animator().IsPlaying("bite"));
    // The keys of "die" end at 0.5 seconds; hold keeps the last value, 180, long after.
    world.Advance(2);
    EXPECT_EQ(animator().Channel("roll"), 180);

    world.Get("Fish").SetActive(false);
    world.Get("Fish").SetActive(true);
    EXPECT_EQ(animator().Channel("roll"), 0);
}

TEST_F(AnimatorTest, BoolsFadeIntsSelectFloatsWeighAndAllAddUp) {
    animator().SetBool("Puff", true);
    animator().SetInteger("Mood", 1);
    world.Advance(0.1f);
    // Setting a bool to the value it has must not restart the fade, which is halfway through its
    // 0.2 seconds.
    animator().SetBool("Puff", true);
    EXPECT_NEAR(animator().Channel("swell"), 0.5f, kClose);

    animator().SetInteger("Mood", 2);
    animator().SetFloat("Speed", 0.5f);
    world.Advance(1);
    // Clips on one channel add up: puff gives 1, sulk 10, and swim 100 weighed by 0.5 gives 50.
    EXPECT_FLOAT_EQ(animator().Channel("swell"), 61);

    animator().SetBool("Puff", false);
    animator().SetInteger("Mood", 3);
    world.Advance(0.1f);
    // Puff is half faded out and gives 0.5, sulk has no fade and is gone at once, and swim still
    // gives 50.
    EXPECT_NEAR(animator().Channel("swell"), 50.5f, kClose);
}

TEST_F(AnimatorTest, AClipMovesABoneAndThenLeavesItAtRest) {
    const Ref<Transform> head = animator().GetBoneTransform(Bone::Head);
    EXPECT_FALSE(animator().GetBoneTransform(Bone::Tail));
    animator().SetTrigger("Nod");
    world.Advance(0.5f);
    // Moves are added to the bone's rest pose: the clip is at 1 halfway and the head rests at 1,
    // which makes 2. The scale likewise goes from 1 to 1.5.
    EXPECT_NEAR(head->localPosition().y, 2, kClose);
    EXPECT_NEAR(head->localScale().x, 1.5f, kClose);
    world.Advance(0.6f);
    EXPECT_EQ(head->localPosition(), kUp);

    // With no clip moving the bone, the animator must leave it to other code instead of resetting
    // it on every frame.
    head->setLocalPosition(kRight);
    world.Step();
    EXPECT_EQ(head->localPosition(), kRight);
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectThroughLoopsOnlyWhileApplied) {
    animator().SetBool("Walk", true);
    world.Advance(0.6f);
    EXPECT_EQ(animator().transform().position(), Vector3());

    animator().setApplyRootMotion(true);
    world.Advance(1);
    // Each loop of 0.25 seconds moves the fish by 1, so a second makes 4. The 0.6 seconds walked
    // before root motion was applied are not made up for.
    EXPECT_NEAR(animator().transform().position().x, 4, kClose);
}

TEST_F(AnimatorTest, NamesThatLeadNowhereAreErrors) {
    // Bite exists but is a Trigger, so setting it as a Bool is logged as an error.
    animator().SetBool("Bite", true);
    EXPECT_THAT(world.TakeErrors(), HasSubstr("no Bool parameter 'Bite'"));
    EXPECT_THAT(world.ErrorsOf("Fish: {components: {Animator: {controller: "
                               "{class: AnimatorController, clips: {bite: {parameter: Byte}}}}}}"),
                HasSubstr("'Byte', which is not among the parameters"));
}

}  // namespace
}  // namespace engine
