/*
 * Checks easing functions, single tweens and sequences by stepping a world in frames of a tenth of
 * a second. Tweens move the fixture's one float, and callbacks append a character each to its
 * trace, so one string comparison shows which callbacks ran, how often and in what order.
 * Durations that are not whole frames are there to test how the time left over in a frame is
 * spent.
 */
#include "engine/content/Curve.h"
#include "engine/scene/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweens.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A world of tenth-of-a-second frames, a value to move and a trace of what was called.
class Tweens : public testing::Test, public Referable {
protected:
    Tweens() { world.frameTime = 0.1f; }

    float value() const { return _value; }
    void setValue(float value) { _value = value; }
    Tween MoveTo(float to, float duration) {
        // Linear easing lets the tests read a value as the share of time that has passed.
        return TweenProperty(this, *this, &Tweens::value, &Tweens::setValue, to, duration)
            .SetEase(Ease::Linear);
    }
    TweenCallback Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    TestWorld world;
    std::string trace;

private:
    float _value = 0;
};

using Sequences = Tweens;

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Goes through the named values of the enum, so an ease added there is checked without a
    // change here.
    for (const int number : NamesOf(Ease{}).values) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        for (float time = 0; time < 1; time += 0.0005f) {
            // The bound must stay above the steepest honest step: OutCirc starts with an infinite
            // slope and rises by about 0.032 in its first 0.0005. A failure ends the whole test,
            // so one broken ease does not print thousands of lines.
            ASSERT_NEAR(Evaluate(ease, time), Evaluate(ease, time + 0.0005f), 0.04f) << NameOf(ease) << time;
        }
    }
}

TEST(Eases, HaveTheirUsualShapes) {
    // A quarter tells the in, out and in-out forms apart, where at a half the in-out forms would
    // agree. OutQuad, for example, is 1 - 0.75 * 0.75 = 0.4375, and InOutQuint is 16 * 0.25^5 =
    // 0.0156.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},    {Ease::InOutSine, 0.1464f},  {Ease::OutQuad, 0.4375f},
        {Ease::InCubic, 0.0156f}, {Ease::OutQuart, 0.6836f},   {Ease::InOutQuint, 0.0156f},
        {Ease::OutExpo, 0.8232f}, {Ease::OutCirc, 0.6614f},    {Ease::OutElastic, 0.9116f},
        {Ease::InBack, -0.0641f}, {Ease::InOutBack, -0.0997f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, share] : atAQuarter) {
        EXPECT_NEAR(Evaluate(ease, 0.25f), share, 1e-4f) << NameOf(ease);
    }
    // A curve's values are used as they are, not scaled to end at one.
    EXPECT_FLOAT_EQ(Easing(Curve({{0, 0}, {1, 2}}))(0.25f), 0.5f);
}

TEST_F(Tweens, EaseOutByDefaultAndEndExactlyOnTime) {
    const Tween tween = TweenFloat(this, 0.1f, 0.7f, 1, [this](float now) { setValue(now); });
    // The completion callback looks at its own tween, which must already count as ended by then.
    tween.OnComplete([&] { trace += tween.active() || tween.running() ? "still" : "c"; }).OnKill(Note('k'));
    // Making a tween does not write its start value.
    EXPECT_EQ(value(), 0);
    world.Step(5);
    // The default matches OutQuad: 0.1 + 0.6 * 0.75 = 0.55.
    EXPECT_NEAR(value(), 0.55f, 1e-5f);
    EXPECT_NEAR(tween.elapsed() / tween.duration(), 0.5f, 1e-5f);
    world.Step(5);
    EXPECT_EQ(value(), 0.7f);
    // Killing an ended tween does nothing, so the trace holds a single k.
    tween.Kill();
    EXPECT_EQ(trace, "ck");
}

TEST_F(Tweens, ReadTheirStartValueAfterTheDelay) {
    // The third frame ends at 0.3, which is 0.05 past the delay, and that remainder is spent at
    // once: 10 + (20 - 10) * 0.05 = 10.5. The 10 was set during the delay, so the start value is
    // read when the delay ends.
    MoveTo(20, 1).SetDelay(0.25f).OnStart(Note('s'));
    world.Step(2);
    setValue(10);
    EXPECT_EQ(trace, "");
    world.Step();
    EXPECT_NEAR(value(), 10.5f, 1e-4f);
    EXPECT_EQ(trace, "s");
}

TEST_F(Tweens, NeverStepInThePassThatMadeThem) {
    std::function<void()> again = [&] {
        trace += 'x';
        // If a new tween were stepped in the pass that made it, this chain of zero delays would
        // never let the frame end.
        DelayedCall(this, 0, again);
    };
    DelayedCall(this, 0, again);
    world.Step(3);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(Tweens, LoopByRestartingOrGoingBack) {
    for (const auto& [type, inSecondLoop, atEnd] :
         {std::tuple{LoopType::Restart, 2, 10}, {LoopType::Yoyo, 8, 0}}) {
        setValue(0);
        const Tween tween = MoveTo(10, 0.5f).SetLoops(2, type);
        // Six frames are 0.1 into the second loop, a fifth of the way: 2 going up again, or 8
        // coming back down.
        world.Step(6);
        EXPECT_NEAR(value(), inSecondLoop, 1e-4f);
        world.Step(4);
        EXPECT_EQ(value(), atEnd);
        EXPECT_FALSE(tween.active());
    }
    // An endless loop of no length would never use up a frame's time, so it completes after one
    // go.
    TweenWait(this, 0).SetLoops(kLoopForever).OnComplete(Note('c'));
    world.Step();
    EXPECT_EQ(trace, "c");
}

TEST_F(Tweens, FollowTheirOwnClock) {
    Time::setTimeScale(0);
    DelayedCall(this, 0.1f, Note('g'));
    DelayedCall(this, 0.1f, Note('r')).SetUnscaled();
    world.Step(2);
    EXPECT_EQ(trace, "r");

    Time::setTimeScale(1);
    // The trace shows the order within a frame: fixed, then normal, then late. The fixed tween is
    // used up after three ticks, and the call held at a time scale of zero now fires too.
    TweenWait(this, 0.1f).SetUpdate(UpdateType::Late).OnUpdate(Note('l'));
    TweenWait(this, 0.06f).SetUpdate(UpdateType::Fixed).OnUpdate(Note('f'));
    world.Step();
    EXPECT_EQ(trace, "rfffgl");
}

TEST_F(Tweens, PauseResumeAndComplete) {
    const Tween tween = MoveTo(10, 1).SetTag(this).OnComplete(Note('c')).OnKill(Note('k'));
    world.Step();
    tween.Pause();
    // This is twice the tween's duration, so it would be over if a pause let its time run.
    world.Step(20);
    EXPECT_TRUE(tween.active());
    EXPECT_FALSE(IsTweening(this));
    tween.Resume();
    world.Step();
    // Two running frames give 2; the twenty paused ones add nothing.
    EXPECT_NEAR(value(), 2, 1e-4f);
    EXPECT_TRUE(IsTweening(this));
    tween.Complete();
    EXPECT_EQ(value(), 10);
    EXPECT_EQ(trace, "ck");
}

TEST_F(Tweens, AreKilledByTagOldestFirst) {
    Tween restarted;
    // A second OnKill adds to the first. This one starts a tween with the tag being killed, and
    // the sweep under way must leave the newcomer alone.
    TweenWait(this, 1).SetTag("a").OnKill(Note('1')).OnKill(
        [&] { restarted = TweenWait(this, 1).SetTag("a"); });
    TweenWait(this, 1).SetTag("b").OnKill(Note('b'));
    TweenWait(this, 1).SetTag("a").OnKill(Note('2')).OnComplete(Note('c'));
    TweenWait(this, 1).OnKill(Note('u'));
    KillTweens("a");
    // An empty tag does not stand for the untagged tweens, so no u is traced.
    KillTweens(Tag());
    EXPECT_EQ(trace, "12");
    EXPECT_TRUE(restarted.active());
}

TEST_F(Tweens, GoSilentlyWithOwnerOrTargetButAreKilledByALink) {
    Object& object = Object::Create("Fish");
    TweenWait(object, 1).OnKill(Note('o'));
    TweenScale(this, object.transform(), 0, 1).OnKill(Note('t'));
    const Tween linked = TweenScale(this, object.transform(), 0, 1).SetLink(object).OnKill(Note('l'));
    object.SetActive(false);
    world.Step();
    EXPECT_TRUE(linked.active());

    DestroyNow(object);
    EXPECT_FALSE(linked.active());
    // Runs past the tweens' one second, so that one still alive would complete and any late kill
    // callback would show.
    world.Advance(2);
    EXPECT_EQ(trace, "l");
}

/// Kills its tween when it is disabled.
struct Fidget : Component {
    void OnDisable() override { tween.Kill(); }
    Tween tween;
};

TEST_F(Tweens, OfADyingSceneFireNoKillCallbacks) {
    for (const char mark : {'s', 'd'}) {
        auto& fidget = Object::Create("Fish").AddComponent<Fidget>();
        fidget.tween = TweenWait(fidget, 1).OnKill(Note(mark));
        // The d tween is killed here, while its scene lives, and reports it. The s tween is killed
        // only as the scene is unloaded, when callbacks must stay silent.
        fidget.setEnabled(mark == 's');
    }
    world.LoadScene("Next: {}");
    world.Step();
    EXPECT_EQ(trace, "d");
}

TEST_F(Tweens, SurviveCallbacksThatKillDestroyOrThrow) {
    Tween suicidal;
    // The captured string is too long for a string's inner buffer, so it lives on the heap.
    // Reading it after the kill shows that a callback outlives its own call.
    suicidal = TweenWait(this, 1).OnUpdate([&, mark = std::string(40, 'a')] {
        suicidal.Kill();
        trace += mark[0];
    });
    auto owner = std::make_unique<Referable>();
    // The first callback destroys the sequence's owner, so the second must not run.
    StartSequence(*owner).AppendCallback([&] { owner.reset(); }).AppendCallback(Note('!'));
    // A setter that throws ends its tween and fires the kill callback, while a callback that
    // throws in a sequence does not stop the next one.
    TweenFloat(this, 0, 1, 1, [](float) { throw std::runtime_error("no setter"); }).OnKill(Note('b'));
    StartSequence(this)
        .AppendCallback([] { throw std::runtime_error("no callback"); })
        .AppendCallback(Note('c'));
    world.Step();
    EXPECT_THAT(world.TakeErrors(), testing::AllOf(HasSubstr("no setter"), HasSubstr("no callback")));
    world.Step();
    EXPECT_EQ(trace, "abc");
}

TEST_F(Sequences, RunAllThatALongFrameCrossesInTimeOrder) {
    const Sequence inner =
        StartSequence(this).InsertCallback(0.01f, Note('a')).InsertCallback(0.05f, Note('e'));
    // One frame of 0.1 crosses everything here. Join puts the inner sequence at 0, beside the
    // appended wait, so its e falls at 0.05, where f is appended after it. At 0.04 the wait ends
    // before d, which was added later.
    StartSequence(this)
        .Append(TweenWait(this, 0.04f).OnComplete(Note('c')))
        .InsertCallback(0.04f, Note('d'))
        .Join(inner)
        .InsertCallback(0.02f, Note('b'))
        .AppendCallback(Note('f'))
        .OnComplete(Note('g'));
    StartSequence(this).Append(Tween()).OnComplete(Note('h'));
    world.Step();
    EXPECT_EQ(trace, "abcdefgh");
}

TEST_F(Sequences, StartEachItemFromWhereTheLastLeftOff) {
    const Tween sequence =
        StartSequence(this).Append(MoveTo(10, 0.05f)).Append(MoveTo(20, 0.1f).SetDelay(0.1f));
    EXPECT_FLOAT_EQ(sequence.duration(), 0.25f);
    // At 0.2 the second move is 0.05 past its delay, halfway from 10 to 20. It was made while the
    // value was 0, so its start is read only when its turn comes.
    world.Step(2);
    EXPECT_NEAR(value(), 15, 1e-3f);
}

TEST_F(Sequences, JoinAtTheStartOfAnInterval) {
    StartSequence(this)
        .AppendInterval(0.1f)
        .AppendInterval(2)
        .Join(DelayedCall(this, 0.1f, Note('j')))
        .OnComplete(Note('c'));
    world.Step(2);
    EXPECT_EQ(trace, "j");
    world.Step(19);
    EXPECT_EQ(trace, "jc");
}

TEST_F(Sequences, LendItemsTheirClockAndTheirEnd) {
    const Tween sequence = StartSequence(this)
                               .Append(MoveTo(10, 1).SetUnscaled().SetTag("item").OnKill(Note('i')))
                               .OnKill(Note('s'));
    // A tag does not reach a tween that a sequence holds.
    KillTweens("item");
    Time::setTimeScale(0.5f);
    world.Step(2);
    // The item follows the sequence's scaled clock: two frames at half speed are 0.1 seconds. Its
    // own unscaled setting would give 2.
    EXPECT_NEAR(value(), 1, 1e-4f);
    sequence.Kill();
    EXPECT_EQ(trace, "is");
}

TEST_F(Sequences, GoOnWithoutAnItemWhoseTargetIsGone) {
    Object& object = Object::Create("Fish");
    StartSequence(this).Append(TweenScale(this, object.transform(), 0, 0.2f)).AppendCallback(Note('c'));
    world.Step();
    DestroyNow(object);
    world.Step();
    EXPECT_EQ(trace, "c");
}

TEST_F(Sequences, LoopFromTheirFirstStartValues) {
    const auto valuesOf = [&](LoopType type) {
        setValue(0);
        const Sequence inner = StartSequence(this).Append(MoveTo(2, 0.2f)).Append(MoveTo(6, 0.2f));
        StartSequence(this)
            .AppendInterval(0.1f)
            .Append(inner)
            .InsertCallback(0.2f, Note('c'))
            .SetLoops(2, type);
        std::vector<long> values;
        for (int frame = 0; frame < 10; ++frame) {
            world.Step();
            values.push_back(std::lround(value()));
        }
        return values;
    };
    // One loop lasts 0.5, so the fifth frame lands where two loops meet: Restart is already back
    // at 0, Yoyo is at its far end of 6. The second loop repeats the starts of 0 and 2 instead of
    // reading 6 afresh.
    EXPECT_THAT(valuesOf(LoopType::Restart), ElementsAre(0, 1, 2, 4, 0, 0, 1, 2, 4, 6));
    EXPECT_EQ(std::exchange(trace, ""), "cc");
    EXPECT_THAT(valuesOf(LoopType::Yoyo), ElementsAre(0, 1, 2, 4, 6, 4, 2, 1, 0, 0));
    // The callback does not run on the way back.
    EXPECT_EQ(trace, "c");
}

TEST_F(Sequences, RefuseItemsOnceStarted) {
    const Sequence sequence = StartSequence(this).AppendInterval(1);
    sequence.Append(sequence);
    EXPECT_THAT(world.TakeErrors(), HasSubstr("takes only a tween"));
    world.Step();
    sequence.AppendInterval(1);
    EXPECT_THAT(world.TakeErrors(), HasSubstr("has started"));
    // Both refused calls left the sequence as it was.
    EXPECT_EQ(sequence.duration(), 1);
}

}  // namespace
}  // namespace engine
