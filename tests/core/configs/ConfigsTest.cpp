/*
 * Checks how settings assets are found by their class and how a group of items is validated and
 * edited. The fixture registers both classes before AddSettings adds an asset that uses them, and
 * the first test looks the settings up before that asset exists.
 */
#include "core/collections/STuple.h"
#include "core/collections/SerializableDictionary.h"
#include "core/configs/GroupDataConfig.h"
#include "core/configs/Settings.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

struct Depths : GroupDataConfig<int> {
    void ValidateInternal() override { std::ranges::sort(items); }
};

struct TideSettings : Settings<TideSettings> {
    static void Describe(Fields<TideSettings>& fields) {
        fields.Data("depths", &TideSettings::depths);
        fields.Data("names", &TideSettings::names);
    }

    Ref<Depths> depths;
    SerializableDictionary<int, STuple<std::string, float>> names;
};

class Configs : public testing::Test {
protected:
    Configs() { world.registry.Add<Depths, TideSettings>(); }

    // The items are out of order, so that sorting on load shows, and key 1 appears twice, so that
    // it shows which entry wins.
    void AddSettings() {
        world.AddAsset("Settings/TideSettings", R"(
class: TideSettings
depths: {class: Depths, items: [3, 1, 2]}
names: [{Key: 1, Value: {Value1: low}}, {Key: 1, Value: {Value1: high}}])");
    }

    TestWorld world;
};

TEST_F(Configs, SettingsAreFoundByClassOnceTheyExistAndAgainInEachRun) {
    EXPECT_FALSE(TideSettings::data());
    AddSettings();
    // The first failed lookup mustn't be remembered, or this would be null. Of the two entries for
    // key 1 the first is kept.
    EXPECT_EQ(TideSettings::data()->names[1].Value1, "low");
    world.Restart();
    EXPECT_TRUE(TideSettings::data());
}

TEST_F(Configs, AGroupIsValidatedOnLoadAndGuardsItsEnds) {
    AddSettings();
    Depths& depths = *TideSettings::data()->depths;
    // Loading has sorted the items to 1, 2, 3. Index 3 is the end, where inserting is allowed;
    // once 2 is removed, three items remain and index 3 is out of range for RemoveAt.
    depths.Insert(3, 9);
    EXPECT_TRUE(depths.Remove(2));
    EXPECT_EQ(depths.items, (std::vector{1, 3, 9}));
    EXPECT_THROW(depths.RemoveAt(3), std::out_of_range);
    std::vector<int> small(3);
    // Three items copied from index 1 on would need four places.
    EXPECT_THROW(depths.CopyTo(small, 1), std::out_of_range);
}

}  // namespace
}  // namespace minnow
