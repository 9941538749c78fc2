/*
 * Runs visual effects on spawned objects in simulated time and checks the transforms, colours and
 * callbacks that result. A test builds its subject from component text, triggers the effect by a
 * call, an event or mere enabling, advances the clock to a chosen moment and reads the value
 * there. The expected numbers therefore depend on the exact order of triggers and advances.
 */
#include "core/RegisterCore.h"
#include "core/providers/Changeable.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/effects/ColoredParticle.h"
#include "services/effects/MoveFx.h"
#include "services/effects/RegisterEffects.h"
#include "services/effects/configs/ForceConfig.h"
#include "services/effects/flashes/EmissionBlinker.h"
#include "services/effects/punches/Bouncer.h"
#include "services/effects/punches/Pulser.h"
#include "services/effects/punches/Puncher.h"
#include "services/effects/punches/RotatePuncher.h"
#include "services/effects/punches/TransformPuncher.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class Effects : public testing::Test {
protected:
    /// A new object with these components.
    Transform& With(const std::string& components) {
        return world.Spawn("components: {" + components + "}").transform();
    }
    // DeltaAngle gives the signed shortest turn, so an angle of 350 reads as -10.
    static float Roll(const Transform& transform) { return DeltaAngle(0, transform.localEulerAngles().z); }

    // GoogleTest builds a new fixture for each test, so no objects or effects carry over.
    TestWorld world{RegisterCore, RegisterEffects};
};

TEST_F(Effects, OverlappingPunchesAreSummedByAge) {
    auto& puncher = *With("TransformPuncher: {}").GetComponent<TransformPuncher>();
    Transform& fish = With("");
    PunchConfig config;
    config.duration = 0.5f;
    // The Ref does not keep the punch alive: it turns empty once the punch has ended, which the
    // checks below rely on.
    const Ref<PunchModel> older = puncher.Punch(fish, config);
    world.Advance(0.2f);
    const Ref<PunchModel> newer = puncher.Punch(fish, config);
    world.Advance(0.1f);

    // Each punch adds its own delta times a share that depends on its age. The deltas are read
    // from the models, so the test needs no fixed value for them.
    float expected = 1 + 0.5f * older->delta().x + 0.625f * newer->delta().x;
    world.Step();
    // Rules out deltas near zero, with which the next check would pass even on a fish that never
    // changed.
    EXPECT_GT(expected, 1.05f);
    EXPECT_FLOAT_EQ(fish.localScale().x, expected);

    // The older punch is now at least 0.2 + 0.1 + 0.25 = 0.55 s old, past its 0.5 s, while the
    // newer one still runs.
    world.Advance(0.25f);
    EXPECT_FALSE(older);
    // Removing a punch that has already ended must leave the newer one alone.
    puncher.Remove(older);
    expected = 1 + 0.5f * newer->delta().x;
    world.Step();
    EXPECT_FLOAT_EQ(fish.localScale().x, expected);

    DestroyNow(fish.object());
    world.Step(2);
    EXPECT_FALSE(newer);
}

TEST_F(Effects, APuncherPulsesAfterItsDelayUntilItIsStopped) {
    Transform& bar = With("Puncher: {_target: ., _punch: [1, 1, 1], _startDelay: 0.5}");
    // The first half second is the delay, so the scale is still 1 at its end. After that it swaps
    // every half second between 1 and 1 + 1 = 2.
    for (const float scale : {1.0f, 2.0f, 1.0f, 2.0f, 1.0f, 2.0f}) {
        world.Advance(0.5f);
        EXPECT_NEAR(bar.localScale().x, scale, 1e-3f);
    }
    // The loop is stopped at the peak of 2, and the bar must still come back to exactly 1.
    bar.GetComponent<Puncher>()->StopLoop();
    world.Advance(1);
    EXPECT_EQ(bar.localScale().x, 1);
}

TEST_F(Effects, ARotationPuncherAlternatesAndNeverStaysAskew) {
    Transform& sign =
        With("RotationPuncher: {_target: ., _punch: [0, 0, 10], _zoomTime: 1, _killOnReUse: false}");
    world.Advance(0.25f);
    // The checks fall at 0.25, 1.25 and 2.25 s, one _zoomTime apart, so each meets the turn at its
    // extreme.
    for (const float roll : {-10.0f, 10.0f, -10.0f}) {
        EXPECT_NEAR(Roll(sign), roll, 0.1f);
        world.Advance(1);
    }
    // The sign is disabled in mid-swing and must be upright at once, with no frame in between.
    sign.object().SetActive(false);
    EXPECT_NEAR(Roll(sign), 0, 1e-3f);
}

TEST_F(Effects, APulserGrowsWithEachChangeUpToItsLimitAndSinksBack) {
    Transform& icon = With(R"(Changeable: {}, ChangeablePulser: {},
        Pulser: {_selfTarget: true, _zoomDelta: 0.2, _maxScale: 1.5, _zoomOutSpeed: 1,
                 _customAxis: true, _scaleAxis: [1, 0, 0]})");
    // This growth travels from the event through ChangeablePulser to Pulser; the later ones call
    // Pulser directly.
    icon.GetComponent<Changeable>()->onChange.Dispatch();
    EXPECT_EQ(icon.localScale(), Vector3(1.2f, 1, 1));
    // Without the limit, six more steps would reach 1.2 + 6 * 0.2 = 2.4.
    for (int i = 0; i < 6; ++i) {
        icon.GetComponent<Pulser>()->Animate();
    }
    EXPECT_EQ(icon.localScale().x, 1.5f);
    world.Advance(1);
    EXPECT_EQ(icon.localScale(), Vector3(1));
}

TEST_F(Effects, EveryRotatePunchTurnsTheOtherWay) {
    Transform& icon = With(
        "RotatePuncher: {_selfTarget: true, _rotateDelta: 15, _rotateAxis: [0, 0, 1], _rotateDuration: 0.2}");
    // Rolls count from rest and do not add up: the second punch ends at 15, not back at 0. The
    // wait of 0.3 s outlasts the turn of 0.2 s.
    for (const float roll : {-15.0f, 15.0f, -15.0f}) {
        icon.GetComponent<RotatePuncher>()->Punch();
        world.Advance(0.3f);
        EXPECT_NEAR(Roll(icon), roll, 0.01f);
    }
}

TEST_F(Effects, ABouncerIsCappedEasesBackAndMayBeLinkedToItself) {
    Transform& pile =
        With(R"(Bouncer: {_targetTransform: ., _iterationScale: 0.3, _maxScale: 0.5, _zoomOutSpeed: 10,
                                        _linkedBouncer: [.]})");
    // _maxScale limits the growth over 1 here: the second bounce would give 1.6 and is held at
    // 1.5. The link to itself must neither recurse without end nor count a bounce twice.
    for (const float scale : {1.3f, 1.5f}) {
        pile.GetComponent<Bouncer>()->Bounce();
        EXPECT_FLOAT_EQ(pile.localScale().x, scale);
    }
    world.Advance(1);
    EXPECT_NEAR(pile.localScale().x, 1, 1e-3f);
}

TEST_F(Effects, EntrancesPlayAfreshEachTimeTheyAreEnabled) {
    struct Case {
        const char* components;
        float (*read)(const Transform&);
        float start;
        float end;
    };
    const auto scale = [](const Transform& it) { return it.localScale().x; };
    const Case cases[] = {
        {"ZoomAnimation: {}", scale, 0, 1},
        {"ZoomAnimation: {_startScale: [2, 2, 2], _duration: 0.3, _autoHide: true, _autoHideDelay: 0.3}",
         scale, 2, 2},
        {"CanvasGroup: {}, AlphaAnimation: {_canvasGroup: ., _startValue: 0.2, _endValue: 0.8, _delay: 0.5}",
         [](const Transform& it) { return it.GetComponent<CanvasGroup>()->alpha(); }, 0.2f, 0.8f},
        {"LocalMoveAnimation: {_startPosition: [1, 0, 0], _positionDelta: [2, 0, 0], _moveTime: 1}",
         [](const Transform& it) { return it.localPosition().x; }, 1, 3},
        {"RectTransform: {}, RectTransformMoveAnimation: {_startAnchoredPosition: [50, 0], _durarion: 1}",
         [](const Transform& it) { return it.GetComponent<RectTransform>()->anchoredPosition().x; }, 50, 0},
        {"RotateAnimation: {_startRotate: [0, 0, -20], _endRotate: [0, 0, 20], _duration: 1}", Roll, -20, 20},
    };
    for (const Case& entrance : cases) {
        SCOPED_TRACE(entrance.components);
        Transform& subject = With(entrance.components);
        // Lets the entrance move first, so that enabling it again has a changed value to reset.
        world.Advance(0.7f);
        subject.object().SetActive(false);
        subject.object().SetActive(true);
        // Read before any frame runs, so the enabling itself must set the start value, even where
        // a delay holds the motion back.
        EXPECT_NEAR(entrance.read(subject), entrance.start, 1e-3f);
        world.Advance(1);
        EXPECT_NEAR(entrance.read(subject), entrance.end, 1e-3f);
    }
}

TEST_F(Effects, ATossArcsToAMovingDestinationAndJoinsIt) {
    auto& fx = *With(R"(MoveFx: {_duration: 1, _yOffset: 4, _yCurve: [[0, 0], [0.5, 1], [1, 0]],
                                 _yDecreaseCurve: [[0, 1], [1, 0]]})")
                    .GetComponent<MoveFx>();
    Transform& coin = With("");
    Transform& purse = With("");
    bool landed = false;
    fx.Move(coin, purse, kRight, true, 0.5f).OnComplete([&] { landed = true; });
    world.Advance(0.5f);
    // Halfway, _yCurve is at its peak of 1, and the offset of 4 is cut to half.
    EXPECT_NEAR(coin.position().y, 2, 1e-3f);
    // The purse moves in mid-flight, so the coin must end at its new place plus the offset: (0, 0,
    // 5) + (1, 0, 0).
    purse.setPosition({0, 0, 5});
    world.Advance(0.5f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(coin.parent(), &purse);
    EXPECT_EQ(coin.position(), Vector3(1, 0, 5));
}

TEST_F(Effects, AKnockBackStopsAtTheEdgeOfWalkableGround) {
    world.LoadScene(R"(
Grid: {components: {NavigationGrid: {size: [20, 20]}}}
Rock: {layer: Wall, position: [6, 0, 0], components: {BoxCollider: {size: [4, 4, 20]}}})");
    ForceConfig config;
    config.force = 2.5f;
    config.duration = 0.2f;
    Transform& fish = With("");
    config.GetForce(fish, fish, kRight, 2);
    world.Advance(0.2f);
    // The rock is 4 wide around x = 6, so its near face lies at 6 - 2 = 4.
    EXPECT_GT(fish.position().x, 2);
    EXPECT_LT(fish.position().x, 4);
}

TEST_F(Effects, AColoredParticleReturnsAfterItsLongestPart) {
    Object& original = world.Spawn(R"(
components: {ColoredParticle: {}, ParticleSystem: {effect: {burst: 1, duration: 0.2}}}
children: {Tail: {components: {ParticleSystem: {effect: {burst: 1, duration: 0.5}}}}})");
    original.GetComponent<ColoredParticle>()->Activate(kBlack);
    EXPECT_EQ(original.transform().child(0).GetComponent<ParticleSystem>()->startColor(), kBlack);
    // The root's effect lasts 0.2 s and the child's 0.5 s, so at 0.4 s only the child still keeps
    // the object active.
    world.Advance(0.4f);
    EXPECT_TRUE(original.activeSelf());
    world.Advance(0.1f);
    EXPECT_FALSE(original.activeSelf());
}

TEST_F(Effects, AFlashRestartsFadesBackAndCanBeCutShort) {
    world.LoadScene(R"(
Fish:
  components: {EmissionBlinker: {_renderersParent: ., _targetColor: FF0000}, MeshRenderer: {}}
  children: {Fin: {components: {MeshRenderer: {enabled: false}}}})");
    auto& blinker = world.Get<EmissionBlinker>("Fish");
    const auto glow = [&](const char* path) {
        return world.Get<MeshRenderer>(path).material().GetColor("_EmissionColor");
    };
    const Color rest = glow("Fish");

    blinker.ApplyBlink();
    world.Advance(0.05f);
    // Fin was disabled during the first blink; enabling it now must not add it to the second.
    world.Get<MeshRenderer>("Fish/Fin").setEnabled(true);
    // The restart counts time afresh: full red comes 0.1 s after this call and rest 0.1 s after
    // that.
    blinker.ApplyBlink();
    world.Advance(0.1f);
    EXPECT_NEAR(glow("Fish").r, 1, 1e-4f);
    EXPECT_EQ(glow("Fish/Fin"), rest);
    world.Advance(0.1f);
    EXPECT_EQ(glow("Fish"), rest);

    blinker.ApplyBlink();
    world.Advance(0.05f);
    blinker.ResetModels();
    world.Step();
    EXPECT_EQ(glow("Fish"), rest);
}

}  // namespace
}  // namespace minnow
