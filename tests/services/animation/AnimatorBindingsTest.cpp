/*
 * Loads one small scene in which appliers set parameters of an animator through a linker on the
 * fish, and two other objects follow a bone of its model. The tests call the appliers directly and
 * read the animator's parameters back. Only the bone test has to step the world, because the
 * followers move during a frame.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "services/animation/RandomBoolAnimationApplier.h"
#include "services/animation/RegisterAnimationBindings.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class AnimatorBindings : public testing::Test {
protected:
    AnimatorBindings() {
        world.AddAsset("animators/test",
                       "{class: AnimatorController, parameters: {Speed: Float, A: Bool, B: Bool, C: Bool}}");
        world.AddAsset("templates/flag", R"(
components:
  AnimationApplier: {_animation: A, _getLinkerFromParent: true, _trigger: false, _bool: true, _applyBoolValue: true})");
        // B and C take all but the parameter's name from the template, so each flag object raises
        // its own bool. They find the linker on their parent, while the fish's own applier names
        // it as ".". Head stands 2 units ahead of the fish and is turned by 90 degrees.
        world.LoadScene(R"(
Fish:
  components:
    AnimatorLinker: {}
    AnimationApplier: {_animation: Speed, _linker: ., _float: true, _bool: true, _applyFloatValue: 2}
    RandomBoolAnimationApplier: {_animations: [./A, ./B, ./C]}
  children:
    A: {extends: templates/flag}
    B: {extends: templates/flag, components: {AnimationApplier: {_animation: B}}}
    C: {extends: templates/flag, components: {AnimationApplier: {_animation: C}}}
    Model:
      components: {Animator: {controller: animators/test}}
      children: {Head: {position: [0, 0, 2], rotation: [0, 90, 0]}}
Hat: {components: {BoneLinker: {_animatorLinker: Fish, _boneToLink: Head}}}
Halo: {components: {BoneLinkerWithoutRotation: {_animatorLinker: Fish, _boneToLink: Head}}})");
    }

    Animator& animator() { return world.Get<Animator>("Fish/Model"); }
    // Joins the names of the bools that are set: "" for none, "AC" for two at once. A single
    // letter thus proves that the other two are down.
    std::string Raised() {
        std::string names;
        for (const char* name : {"A", "B", "C"}) {
            names += animator().GetBool(name) ? name : "";
        }
        return names;
    }

    TestWorld world{RegisterAnimationBindings};
};

// The fish's applier has both `_float` and `_bool` on, and the float is what gets set. The one on
// B has its trigger off, so it goes on to its bool.
TEST_F(AnimatorBindings, AnApplierSetsTheFirstOfItsKinds) {
    world.Get<AnimationApplier>("Fish").Apply();
    EXPECT_EQ(animator().GetFloat("Speed"), 2);

    world.Get<AnimationApplier>("Fish/B").Apply();
    EXPECT_EQ(Raised(), "B");
    world.Get<AnimationApplier>("Fish/B").RevertBool();
    EXPECT_EQ(Raised(), "");
}

// The second Apply comes before a Revert, so it must neither raise another flag nor use up a turn:
// two raised flags would put a name such as "AB" in the set. The set sorts its names, so the draw
// order within a round doesn't matter.
TEST_F(AnimatorBindings, ARandomApplierUsesEachOnceARoundAndOneAtATime) {
    auto& applier = world.Get<RandomBoolAnimationApplier>("Fish");
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            applier.Apply();
            applier.Apply();
            seen.insert(Raised());
            applier.Revert();
        }
        EXPECT_THAT(seen, testing::ElementsAre("A", "B", "C"));
    }
}

// The fish at (1, 0, 0) and the bone's offset (0, 0, 2) give (1, 0, 2) for both followers. Hat
// takes over the bone's yaw of 90, Halo keeps its own 0.
TEST_F(AnimatorBindings, LinkersFollowABone) {
    world.Get("Fish").transform().setPosition({1, 0, 0});
    world.Step();
    for (const auto& [name, yaw] : {std::pair{"Hat", 90}, {"Halo", 0}}) {
        EXPECT_EQ(world.Get(name).transform().position(), Vector3(1, 0, 2));
        EXPECT_NEAR(world.Get(name).transform().eulerAngles().y, yaw, 0.01f);
    }
}

}  // namespace
}  // namespace minnow
