/*
 * Starts coroutines on a component, steps the world and compares the trace of marks they leave
 * with the order in which they should have run. After, Tick, Nest, Call, Do and SleepTwice are
 * small routines to combine, each writing its mark once its wait is over. The frames last 0.1 s,
 * which the waits in seconds are counted in.
 */
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWaker.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Runner : Component {
    void OnFrame() override {
        // Emptied before the call, so the function runs in one frame only.
        if (const auto once = std::exchange(inNextFrame, nullptr)) {
            once();
        }
    }

    std::function<void()> inNextFrame;
};

/// An awaiter that leaves its waker where a test can reach it.
struct Sleep {
    bool await_ready() const { return false; }
    // Each sleep replaces the waker, so a copy taken earlier belongs to a sleep that is over.
    void await_suspend(Routine::Frame routine) const { waker.emplace(routine); }
    void await_resume() const {}

    std::optional<RoutineWaker>& waker;
};

/// A world of tenth-of-a-second frames, and a trace of how far routines have got.
class Routines : public testing::Test {
protected:
    Routines() { world.frameTime = 0.1f; }

    Routine After(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }

    // The coroutine frame owns the parameter, so the pointer's use count tells whether the frame
    // has been freed.
    Routine Tick(std::shared_ptr<int> /*held*/ = nullptr) {
        while (true) {
            trace += 't';
            co_await NextFrame();
        }
    }

    Routine Nest(int depth, bool fails) {
        if (depth > 0) {
            co_await Nest(depth - 1, fails);
            co_return;
        }
        co_await NextFrame();
        if (fails) {
            throw std::runtime_error("deep trouble");
        }
    }

    Routine Call(Routine nested, char mark) {
        co_await nested;
        trace += mark;
    }

    Routine Do(std::function<void()> action, std::string marks) {
        co_await NextFrame();
        action();
        // Still runs when the action has stopped the routine or destroyed its owner; only the wait
        // after it is not returned from.
        trace += marks[0];
        co_await NextFrame();
        trace += marks[1];
    }

    Routine SleepTwice() {
        for (const char mark : {'1', '2'}) {
            co_await Sleep{waker};
            trace += mark;
        }
    }

    TestWorld world;
    Runner& runner = Object::Create("Fish").AddComponent<Runner>();
    std::string trace;
    std::optional<RoutineWaker> waker;
};

TEST_F(Routines, RunAtOnceAndResumeInTheirPartOfTheFrame) {
    runner.inNextFrame = [&] {
        StartRoutine(runner, Tick());
        StartRoutine(runner, After(NextPhysicsStep(), 'p'));
        StartRoutine(runner, Call(Call(After(EndOfFrame(), 'e'), 'n'), 'n'));
    };
    world.Step();
    // The routines start inside the frame, after its physics steps. The end of the frame is still
    // to come, so 'e' and its two callers follow at once, while 'p' has to wait for the next frame
    // and comes before 't' there.
    EXPECT_EQ(trace, "tenn");
    world.Step();
    EXPECT_EQ(trace, "tennpt");
}

TEST_F(Routines, WaitForGameTimeRealTimeOrACondition) {
    bool ready = false;
    Time::setTimeScale(0.5f);
    StartRoutine(runner, After(WaitSeconds(0.3f), 'g'));
    StartRoutine(runner, After(WaitRealSeconds(0.3f), 'r'));
    StartRoutine(runner, After(WaitUntil([&] { return ready; }), 'c'));
    StartRoutine(runner, After(WaitUntil([] { return true; }), 'a'));
    EXPECT_EQ(trace, "a");
    // Five frames are 0.5 s of real time but 0.25 s of game time at half speed, so 'r' is due and
    // 'g' is not. The sixth brings game time to 0.3 s.
    world.Step(5);
    EXPECT_EQ(trace, "ar");
    ready = true;
    world.Step();
    EXPECT_EQ(trace, "argc");
}

TEST_F(Routines, KeepTheRestOfAWaitWhilePaused) {
    const RoutineHandle routine = StartRoutine(runner, After(WaitSeconds(0.3f), 'x'));
    world.Step();
    routine.Pause();
    world.Step(10);
    EXPECT_TRUE(routine.paused());
    EXPECT_FALSE(routine.running());
    routine.Resume();
    // One frame before the pause used up 0.1 s, so two more finish the 0.3 s; the ten in between
    // do not count.
    world.Step();
    EXPECT_TRUE(routine.running());
    world.Step();
    EXPECT_EQ(trace, "x");
    EXPECT_FALSE(routine.active());
}

TEST_F(Routines, StopWithTheirObjectButNotWithTheirComponent) {
    const auto held = std::make_shared<int>();
    const RoutineHandle routine = StartRoutine(runner, Call(Tick(held), '!'));
    runner.setEnabled(false);
    world.Step();
    runner.object().SetActive(false);
    // On an inactive object the routine does not even begin: the trace gains no 't', and its frame
    // lets go of the pointer.
    EXPECT_FALSE(StartRoutine(runner, Tick(held)).active());
    runner.object().SetActive(true);
    EXPECT_FALSE(routine.active());
    world.Step();
    EXPECT_EQ(trace, "tt");
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwner) {
    RoutineHandle routine;
    // Do waits a frame before it calls the action, so the handle has been assigned by then.
    routine = StartRoutine(runner, Do([&] { routine.Stop(); }, "a!"));
    StartRoutine(runner, Do([&] { DestroyNow(runner.object()); }, "b!"));
    // Due in the same frame as the destruction, but it has the same owner and must go with it.
    StartRoutine(runner, After(NextFrame(), '!'));
    world.Step(3);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Routines, NestAndPassFailuresUp) {
    StartRoutine(runner, Call(Nest(3, true), '!'));
    // Deep enough to overflow the stack if each nested routine resumed its caller by an ordinary
    // call.
    StartRoutine(runner, Call(Nest(100000, false), 'x'));
    world.Step();
    EXPECT_EQ(trace, "x");
    EXPECT_THAT(world.TakeErrors(), testing::AllOf(HasSubstr("Fish"), HasSubstr("deep trouble")));
}

TEST_F(Routines, AreWokenOnTheSpotOnceForEachSleep) {
    const RoutineHandle routine = StartRoutine(runner, SleepTwice());
    const RoutineWaker first = *waker;
    world.Step();
    first.Wake();
    // The second call finds that sleep over and must not end the next one.
    first.Wake();
    EXPECT_EQ(trace, "1");

    routine.Pause();
    // A wake during a pause is kept, but neither it nor Resume runs the routine; the next step
    // does.
    waker->Wake();
    routine.Resume();
    EXPECT_EQ(trace, "1");
    world.Step();
    EXPECT_EQ(trace, "12");
    EXPECT_FALSE(waker->owner().alive());
}

}  // namespace
}  // namespace engine
