#include <gtest/gtest.h>

#include "core/modules/IModule.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "playtest/Sight.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

TEST(Sight, FindsModulesWithoutRegisteringThemAndMissesQuietly) {
    TestLevel level;
    IModuleContainer<ILocalModule>& modules = level.player().modules();

    // A look-up by an interface registers what it finds under that interface, so the game's own would change.
    EXPECT_TRUE(SeeModule<ILocalModule>(modules));
    EXPECT_FALSE(modules.TryGetModule<ILocalModule>());

    EXPECT_FALSE(SeeModule<LevelObstacle>(modules));
    EXPECT_EQ(level.TakeErrors(), "");
}

}  // namespace
}  // namespace minnow
