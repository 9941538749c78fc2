/*
 * Loads two scenes in turn, each with the same kind of singleton, and checks that the first object
 * survives the change of scene, while the second is removed and an error is logged.
 */
#include "services/cross/CrossSceneSingleton.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class Jukebox final : public CrossSceneSingleton<Jukebox> {
    Jukebox& instanceGetter() override { return *this; }
};

TEST(CrossSceneSingleton, TheFirstOutlivesItsSceneAndLaterOnesRemoveThemselves) {
    TestWorld world;
    world.registry.Add<Jukebox>();
    world.LoadScene("First: {components: {Jukebox: {}}}");
    world.LoadScene("Second: {components: {Jukebox: {}}}");
    world.Step();
    EXPECT_EQ(Jukebox::instance()->object().name(), "First");
    EXPECT_FALSE(Scenes::current().Find("Second"));
    EXPECT_THAT(world.TakeErrors(), testing::HasSubstr("Initialize Singleton"));
}

}  // namespace
}  // namespace minnow
