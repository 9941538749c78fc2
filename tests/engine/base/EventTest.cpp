#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A game signal lets a handler's exception end its dispatch; an engine event must not, since one broken
// listener of a click would silence every other.
TEST(Event, AListenerThatThrowsIsLoggedWithItsPathAndTheOthersStillHear) {
    TestWorld world;
    const Object& loud = Object::Create("Loud");
    const Object& quiet = Object::Create("Quiet");
    Event<int> event;
    std::vector<int> heard;
    event.AddListener(loud, [](int) { throw std::runtime_error("too loud"); });
    event.AddListener(quiet, [&](int value) { heard.push_back(value); });

    event.Invoke(3);
    event.Invoke(4);
    EXPECT_EQ(heard, (std::vector{3, 4}));
    const std::string errors = world.TakeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("Loud"));
    EXPECT_THAT(errors, testing::HasSubstr("too loud"));
}

}  // namespace
}  // namespace engine
