/*
 * Raises one upgrade through the shared controller and checks its values, its saved level and its
 * lookup by id. The asset is added before the scene that names it is loaded, and loading again
 * stands for entering another scene.
 */
#include "engine/inject/Container.h"
#include "services/ServicesWorld.h"
#include "services/levelled/UpgradeValueProvider.h"
#include "services/levelled/UpgradesController.h"

namespace minnow {
namespace {

class Upgrades : public testing::Test {
protected:
    Upgrades() {
        world.AddAsset("speed", R"(
{class: Upgrade, id: Speed, maxLevel: 2, valueConfig: {formula: Preset, presetValues: [1, 2.1, 4]}}
)");
        Load();
    }

    void Load() {
        world.LoadScene(R"(
Upgrades: {components: {UpgradesController: {_collection: {class: UpgradesCollection, _upgrades: [speed]}}}}
Services: {components: {UpgradesInstaller: {}, UpgradeValueProvider: {_upgrade: speed}}}
)");
    }

    // Looks the model up on each call, so it also works after a restart.
    static UpgradeModel& speed() { return UpgradesController::instance()->GetModel("Speed"); }

    ServicesWorld world;
};

TEST_F(Upgrades, RiseToTheirMaximumAndKeepTheirLevel) {
    EXPECT_EQ(speed().value(), 1);
    speed().LevelUp();
    // Level 1 has the preset 2.1, which the provider gives rounded up as 3.
    EXPECT_EQ(world.First<UpgradeValueProvider>().value(), 3);
    speed().LevelUp();
    speed().LevelUp();
    // maxLevel is 2, so the third LevelUp dispatches nothing.
    EXPECT_EQ(speed().onUpgrade.dispatchCount(), 2);

    world.Restart(/*killed=*/true);
    Load();
    EXPECT_EQ(speed().value(), 4);
}

TEST_F(Upgrades, TheFirstControllerServesEveryScene) {
    const Ref<UpgradeModel> model = speed();
    Load();
    world.Step();
    // An equal address proves that the new scene resolves the first controller's model and not a
    // second copy.
    EXPECT_EQ(&Scenes::current().container().Resolve<UpgradesController>()->GetModel("Speed"), model.get());
}

TEST_F(Upgrades, AnUnknownIdIsNamedInTheError) {
    EXPECT_THAT([] { UpgradesController::instance()->GetModel("Sped"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("\"Sped\"")));
}

}  // namespace
}  // namespace minnow
