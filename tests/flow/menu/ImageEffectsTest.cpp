/*
 * Advances small scenes by fixed times and checks the effect, tween progress or opacity an object
 * has at that moment. The checks rest on the time added up since the scene was loaded, the object
 * enabled or the player steered, so changing one step moves the later ones too.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/effects/UiEffect.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

TEST(ImageEffects, ASequenceHandsTheMarkedImagesFromOneEffectToTheNext) {
    TestWorld world(GameRegistry());
    world.LoadScene(R"(
Card:
  components:
    ImageEffectPlayer: {_effect: Flash, _effectUsersParent: .}
    ImageEffectPlaySequence:
      _player: .
      _sequence: [{effect: Flash, tweener: Flash}, {delay: 3, effect: Glint, tweener: Glint}]
  children: {Marked: {active: false, components: {ImageEffectUser: {}}}, Plain: {}}
Flash:
  components:
    UiEffect: {}
    CustomImageEffectTweener: {_delay: 0.5, _pingPong: true, _colorFilter: true, _colorIntensityRange: [0, 0.8]}
Glint:
  components:
    UiEffect: {}
    CustomImageEffectTweener: {_translationFilter: true, _translationyRange: [0, 1], _looped: true, _loops: -1}
)");
    // The marked image is inactive while the scene loads, so the effect must also reach one that
    // appears later. Plain has no ImageEffectUser and gets no effect.
    world.Get("Card/Marked").SetActive(true);
    const auto effect = [&] { return UiEffect::Of(world.Get("Card/Marked")); };
    // After the 0.5 s delay, one second of tween brings the intensity to its peak of 0.8. By 2.7 s
    // the way back has ended at 0.
    world.Advance(1.5f);
    EXPECT_NEAR(effect()->colorIntensity(), 0.8f, 0.01f);
    world.Advance(1.2f);
    EXPECT_EQ(effect()->colorIntensity(), 0);
    world.Advance(1.8f);
    EXPECT_EQ(effect()->object().name(), "Glint");
    EXPECT_NEAR(effect()->transitionRate(), 0.75f, 0.05f);
    EXPECT_FALSE(UiEffect::Of(world.Get("Card/Plain")));
}

TEST(ImageEffects, ADelayedRunnerStartsItsTweenerAfreshEachTimeItIsEnabled) {
    TestWorld world(GameRegistry());
    world.LoadScene(
        "Play: {components: {UiEffect: {}, UiEffectTweener: {}, DelayedUiEffectRunner: {_tweener: ., _delay: "
        "1}}}");
    for (int round = 0; round < 2; ++round) {
        // One second of delay and half a second of tween give 0.5. The second round matches only
        // if enabling starts both again.
        world.Advance(1.5f);
        EXPECT_NEAR(world.Get<UiEffect>("Play").transitionRate(), 0.5f, 0.05f);
        world.Get("Play").SetActive(false);
        world.Get("Play").SetActive(true);
    }
}

TEST(MoveHint, StaysUntilThePlayerSteersThenFadesOnce) {
    TestLevel level("Hint: {components: {CanvasGroup: {}, MoveHintHider: {}}}");
    level.Advance(1);
    EXPECT_EQ(level.Get<CanvasGroup>("Hint").alpha(), 1);
    level.Steer({0, 1});
    level.Advance(0.175f);
    EXPECT_NEAR(level.Get<CanvasGroup>("Hint").alpha(), 0.25f, 0.1f);
    level.Advance(0.25f);
    EXPECT_FALSE(level.Get("Hint").activeSelf());
}

}  // namespace
}  // namespace minnow
