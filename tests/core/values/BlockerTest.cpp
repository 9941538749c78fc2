/*
 * Checks when a blocker announces that it becomes blocked or free. Round brackets come from the
 * constructor's callbacks and square ones from the signals, so the string shows both the events
 * and their order. Timed holds go through the buff module and end as the world advances.
 */
#include "core/values/Blocker.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class Blockers : public testing::Test, public Referable {
protected:
    Blockers() {
        blocker->onBlock.On(this, [this] { heard += '['; });
        blocker->onUnblock.On(this, [this] { heard += ']'; });
    }

    void HoldFor(float seconds) { blocker->buffModule().ApplyBuff(this, seconds, this); }

    TestWorld world;
    std::string heard;
    std::unique_ptr<Blocker> blocker =
        std::make_unique<Blocker>([this] { heard += '('; }, [this] { heard += ')'; });
};

TEST_F(Blockers, OnlyTheFirstHolderAndTheLastAreAnnounced) {
    blocker->Remove("a");
    blocker->ClearAll();
    blocker->Add("a");
    // Adding the same holder again does not count twice: one Remove releases it.
    blocker->Add("a");
    blocker->Add("b");
    blocker->Remove("b");
    EXPECT_EQ(heard, "([");
    blocker->Remove("a");
    EXPECT_EQ(heard, "([)]");
}

TEST_F(Blockers, ClearingIsAnnouncedAndDisposingIsNot) {
    blocker->Add("a");
    blocker->Add("b");
    blocker->ClearAll();
    HoldFor(1);
    // Disposal drops the hold silently, and its timer must not fire afterwards.
    blocker->Dispose();
    world.Advance(2);
    EXPECT_EQ(heard, "([)]([");
    EXPECT_FALSE(blocker->isBlocked());
}

TEST_F(Blockers, ARenewedHoldIsOneStretchOfGameTime) {
    HoldFor(2);
    world.Advance(1.5f);
    // Renewed at 1.5 seconds, the hold now ends at 3.5 of game time. The paused three seconds do
    // not count: it still holds at 3.4 and is over at 3.6.
    HoldFor(2);
    Time::setTimeScale(0);
    world.Advance(3);
    Time::setTimeScale(1);
    world.Advance(1.9f);
    EXPECT_EQ(heard, "([");
    world.Advance(0.2f);
    EXPECT_EQ(heard, "([)]");
}

TEST_F(Blockers, TheEndOfAHoldMayRenewItOrDestroyTheBlocker) {
    blocker->onUnblock.Once(this, [this] {
        // Runs inside the announcement that the first hold ended. The handler it adds next
        // destroys the blocker during the blocker's own dispatch.
        HoldFor(1);
        blocker->onUnblock.Once(this, [this] { blocker.reset(); });
    });
    // Even a hold of zero seconds blocks first and ends only once the world advances.
    HoldFor(0);
    EXPECT_EQ(heard, "([");
    world.Advance(0.5f);
    EXPECT_EQ(heard, "([)]([");
    world.Advance(1);
    EXPECT_EQ(blocker, nullptr);
}

}  // namespace
}  // namespace minnow
