/*
 * Pins down the rules of signals: who counts as the same handler, what a change during a dispatch
 * does, and how hubs pass a dispatch on. Handlers append letters or numbers to a string, so one
 * comparison shows who ran, how often and in which order. Later cases use the same signals from
 * components, through hubs by type or by hash, and from routines that wait for the next dispatch.
 */
#include <utility>

#include "core/signals/NamedSignals.h"
#include "core/signals/SignalAwaiter.h"
#include "core/signals/SignalHub.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using testing::ThrowsMessage;

struct Ear : Referable {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void C() { heard += 'c'; }
    void Number(int number) { heard += std::to_string(number); }

    std::string heard;
};

class Signal : public testing::Test {
protected:
    // Empties the string after reading it, so each result covers one dispatch. If a handler
    // throws, the exchange is skipped and the string stays as it was.
    std::string Dispatch() {
        signal.Dispatch(7);
        return std::exchange(ear.heard, {});
    }

    TheSignal<int> signal;
    Ear ear;
};

TEST_F(Signal, AHandlerIsTheSameMethodOfTheSameOwner) {
    Ear other;
    const ISignalCallback first = signal.On(&ear, &Ear::A);
    signal.On(ear, &Ear::Number);
    // Without the final true a handler is added a second time, hence two a's below. With it, as in
    // the Once call, the existing subscription is returned and stays permanent.
    signal.On(Ref(&ear), &Ear::A);
    signal.On(other, &Ear::A);
    EXPECT_EQ(signal.Once(ear, &Ear::A, true), first);
    EXPECT_EQ(Dispatch(), "a7a");

    // One Off removes both copies, so the next finds nothing.
    EXPECT_EQ(signal.Off(ear, &Ear::A), first);
    EXPECT_FALSE(signal.Off(ear, &Ear::A));
    // The leading bool chooses between subscribing and unsubscribing: B comes in and Number goes
    // out.
    signal.On(true, ear, &Ear::B);
    signal.On(false, ear, &Ear::Number);
    EXPECT_EQ(Dispatch(), "b");

    signal.Off(ear);
    EXPECT_EQ(Dispatch(), "");
    EXPECT_EQ(other.heard, "aaa");
}

// Whether a handler can be found again among the subscriptions of a signal.
template <class Handler>
concept SubscribedSingly = requires(TheSignal<int>& signal, Ear& ear, Handler handler) {
    signal.On(&ear, handler, true);
};
template <class Handler>
concept SwitchedOff = requires(TheSignal<int>& signal, Ear& ear, Handler handler) {
    signal.Off(ear, handler);
};

TEST_F(Signal, ClosuresOfOneCapturingLambdaAreNeverTakenForEachOther) {
    using Closure = decltype([number = 1] { return number; });
    static_assert(SubscribedSingly<void (Ear::*)()> && SwitchedOff<void (Ear::*)()>);
    static_assert(SubscribedSingly<decltype([] {})> && SwitchedOff<decltype([] {})>);
    // Closures of one lambda share a type but may hold different captures, so the type cannot tell
    // them apart. Calls that would need to find one again do not compile.
    static_assert(!SubscribedSingly<Closure> && !SwitchedOff<Closure>);

    for (const char letter : {'x', 'y'}) {
        signal.On(ear, [this, letter] { ear.heard += letter; });
    }
    EXPECT_EQ(Dispatch(), "xy");
}

TEST_F(Signal, ChangesDuringADispatchTakeEffectAtOnceButNewcomersWait) {
    // Runs first: A is gone before its turn comes, while C waits for the next dispatch. The pass
    // therefore yields just b, and B and C remain.
    signal.Once(ear, [&] {
        signal.Off(ear, &Ear::A);
        signal.On(ear, &Ear::C);
    });
    signal.On(ear, &Ear::A);
    signal.On(ear, &Ear::B);
    EXPECT_EQ(Dispatch(), "b");
    EXPECT_EQ(signal.count(), 2);
    EXPECT_EQ(Dispatch(), "bc");
}

TEST_F(Signal, ANestedDispatchRunsAWholePassBeforeTheOuterOneGoesOn) {
    signal.On(ear, [&](int number) {
        if (number == 7) {
            // The inner pass gives 1 and a, and uses up the Once handler. The outer pass then goes
            // on with 7 and finds no A left.
            signal.Dispatch(1);
        }
    });
    signal.On(ear, &Ear::Number);
    signal.Once(ear, &Ear::A);
    EXPECT_EQ(Dispatch(), "1a7");
    EXPECT_EQ(signal.dispatchCount(), 2);
}

TEST_F(Signal, AHandleSetsPriorityCountdownAndConditions) {
    bool open = false;
    // A closed condition does not use up the countdown: A is skipped in the first dispatch and
    // still has its one call in the second.
    signal.On(ear, &Ear::A).When([&] { return open; }).Countdown(1);
    // With false the condition is checked before the call, so B leaves unheard once open is true.
    // By default it is checked afterwards, which gives C a last call.
    signal.On(ear, &Ear::B).OffWhen([&] { return open; }, false);
    const ISignalCallback urgent = signal.On(ear, &Ear::C).Priority(5).OffWhen([&] { return open; });
    EXPECT_THAT([&] { urgent.On(); },
                ThrowsMessage<std::logic_error>("Signal already contains this callback."));
    EXPECT_EQ(Dispatch(), "cb");
    open = true;
    EXPECT_EQ(Dispatch(), "ca");
    EXPECT_EQ(signal.count(), 0);

    open = false;
    signal.On(ear, &Ear::B);
    // The handle keeps its priority of 5 while off the signal, so C still comes before B, though B
    // was subscribed first.
    urgent.Once();
    EXPECT_EQ(Dispatch(), "cb");
    EXPECT_EQ(Dispatch(), "b");
}

TEST_F(Signal, AThrowingHandlerEndsTheDispatchAndStaysSubscribed) {
    signal.Once(ear, [failures = 1]() mutable {
        if (failures-- > 0) {
            throw std::runtime_error("bad");
        }
    });
    signal.On(ear, &Ear::A);
    EXPECT_THROW(Dispatch(), std::runtime_error);
    EXPECT_EQ(signal.count(), 2);
    // Had A run in the failed pass, its letter would still be in the string and this would read
    // aa. The Once handler is used up only by a call that succeeds.
    EXPECT_EQ(Dispatch(), "a");
}

TEST_F(Signal, SubscribersAndTheSignalItselfMayDieDuringADispatch) {
    auto doomed = std::make_unique<TheSignal<>>();
    auto victim = std::make_unique<Ear>();
    doomed->On(ear, [&] { victim.reset(); });
    doomed->On(*victim, [&] { ear.A(); });
    // The word is too long for the usual small string buffer, so it lives on the heap. Reading it
    // after the signal is destroyed shows that the running closure is kept alive.
    doomed->On(ear, [&, word = std::string(40, 'x')] {
        doomed.reset();
        ear.heard += word;
    });
    const ISignalCallback last = doomed->On(ear, &Ear::B);
    doomed->Dispatch();
    EXPECT_EQ(ear.heard, std::string(40, 'x'));
    last.Off();
    // A handle may outlive its signal: Off does nothing then, and On gives back a handle that is
    // not subscribed.
    EXPECT_FALSE(last.On().IsAddedToSignal());
}

struct Bell : Component {
    void OnEnable() override { rung.WhileEnabled(this, &Bell::Hear); }
    void Hear() { ++heard; }

    TheSignal<> rung;
    int heard = 0;
};

TEST(SignalWhileEnabled, EndsOnDisableAndNeverDoubles) {
    TestWorld world;
    Bell& bell = Object::Create("Bell").AddComponent<Bell>();
    bell.setEnabled(false);
    // OnEnable has now subscribed twice, yet the bell hears one ring. Deactivating the object ends
    // the subscription as well, so the second ring is missed.
    bell.setEnabled(true);
    bell.rung.Dispatch();
    bell.object().SetActive(false);
    bell.rung.Dispatch();
    EXPECT_EQ(bell.heard, 1);
}

TEST(SignalHub, ForwardsUpOnceAndThenDownTheTree) {
    Ear ear;
    SignalHub root("root");
    SignalHub& left = root.CreateSub("left");
    SignalHub& right = root.CreateSub("right");
    left.Get<TheSignalInt>().setDispatchToParent(true);
    left.Get<TheSignalInt>().On(ear, &Ear::A);
    root.Get<TheSignalInt>().On(ear, &Ear::B);
    right.Get<TheSignalInt>().On(ear, &Ear::Number);
    right.Get<TheSignal<int>>().On(ear, &Ear::C);

    // The dispatch runs in left, climbs to root and comes down to right, without visiting left
    // again. C is not heard, because TheSignal<int> is a different signal from TheSignalInt, even
    // with equal arguments.
    left.Get<TheSignalInt>().Dispatch(3);
    EXPECT_EQ(ear.heard, "ab3");
    root.propagateToSubs = false;
    root.DispatchToHash("minnow::TheSignalInt", 4);
    EXPECT_EQ(ear.heard, "ab3b");
    // The signal already belongs to root and cannot be moved to another hub.
    EXPECT_THROW(root.Get<TheSignalInt>().setHub(left), std::logic_error);
}

TEST(SignalHub, AHashWithTheWrongArgumentsDoesNothing) {
    Ear ear;
    SignalHub hub("hub");
    const std::string plain = hub.Get<TheSignal<>>().hash();
    hub.OnToHash(plain, ear, &Ear::A);
    hub.OnceToHash(plain, ear, &Ear::B);
    hub.OnToHash(hub.Get<TheSignalInt>().hash(), ear, &Ear::C);
    // The hash exists but its signal takes no argument, so the call is ignored, just like one to
    // an unknown hash.
    hub.DispatchToHash(plain, 1);
    hub.DispatchToHash("unknown");
    EXPECT_EQ(ear.heard, "");
    hub.DispatchToHash(plain);
    hub.OffFromHash(plain, ear, &Ear::A);
    hub.DispatchToHash(plain);
    EXPECT_EQ(ear.heard, "ab");
}

Routine HearTheSecond(Ref<Ear> ear, TheSignal<int>* signal) {
    co_await *signal;
    // Keeping the awaiter in a variable lets its result be read after the wait.
    auto second = GetAwaiter(*signal);
    co_await second;
    ear->Number(second.GetResult());
}

TEST_F(Signal, ARoutineGoesOnInsideTheDispatchThatItAwaits) {
    TestWorld world;
    StartRoutine(ear, HearTheSecond(ear, &signal));
    // The routine resumes within this dispatch and waits again at once. That new wait must not
    // catch the same dispatch, or the ear would hear 1 instead of 7.
    signal.Dispatch(1);
    EXPECT_EQ(Dispatch(), "7");
    EXPECT_EQ(signal.count(), 0);
}

}  // namespace
}  // namespace minnow
