/*
 * Spawns fishes from small collections and checks their levels, numbers and positions. A fabric
 * finds the fish kind for a level, and the places under a spawner hold the fishes made for them.
 * All scenes but the tutorial spawner's come from ShoalOf, which builds one place with the
 * settings under test. A collection has to be added before the scene that names it is loaded.
 */
#include "flow/spawning/FishFabric.h"
#include "flow/spawning/SimpleSpawnPlace.h"
#include "flow/spawning/SpawnPlace.h"
#include "flow/spawning/TutorialFishSpawner.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "services/pause/PauseManager.h"
#include "support/TestLevel.h"

namespace minnow {

namespace {

using testing::HasSubstr;

/// Open water, and a collection of levels 2, 3 and 5.
class Spawning : public testing::Test {
protected:
    Spawning() { AddCollection("data/odd", 3); }

    // The level of the middle kind is open so that a test can make it clash: 2 gives two kinds for
    // level 2. The id stays odd whatever the asset is called.
    void AddCollection(const std::string& name, int middleLevel) {
        level.AddAsset(name, fmt::format(R"(
class: CharacterCollection
id: odd
characters: [{{level: 2, kind: data/fishes/sprat}}, {{level: {}, kind: data/fishes/zip}}, {{level: 5, kind: data/fishes/sprat}}]
)",
                                         middleLevel));
    }
    static std::string ShoalOf(const std::string& place, const std::string& collection = "data/odd") {
        return fmt::format(R"(
Fabric: {{position: [0, 1, -300], components: {{FishFabric: {{}}}}}}
Fishes:
  components: {{SimpleFishSpawner: {{_fabric: Fabric, _collections: [{}]}}}}
  children:
    Shoal: {{position: [20, 1, 20], components: {{SimpleSpawnPlace: {{_spawnRadius: 2, {}}}}}}}
)",
                           collection, place);
    }

    TestLevel level;
};

TEST_F(Spawning, APlaceReplacesItsDeadUntilItsBudgetIsUsed) {
    level.Load(ShoalOf("_level: 3, _startAmount: [4, 4], _respawnAmount: [2, 2]"));
    const auto& fishes = level.First<SimpleSpawnPlace>().characters();
    // Four fishes and a budget of two: the first two deaths are made good and the next two are
    // not, hence 4, 4, 3, 2. The list is held by reference, so it shows the change after each
    // kill.
    for (const std::size_t left : {4, 4, 3, 2}) {
        for (const Ref<CharacterView>& fish : fishes) {
            EXPECT_EQ(fish->level(), 3);
            EXPECT_LT(distance(fish->spawnPoint(), {20, 1, 20}), 2.5f);
            EXPECT_LT(distance(fish->transform().position(), fish->spawnPoint()), 7);
        }
        fishes.front()->healthModule().setAmount(0);
        level.Advance(4);
        EXPECT_EQ(fishes.size(), left);
    }
}

TEST_F(Spawning, FishesBeyondAPoolsFirstHundredAreServedToo) {
    // Level 9 is above the highest kind, so level 5 serves it. The last of the 102 must still be
    // reached by the pause.
    level.Load(ShoalOf("_level: 9, _startAmount: [102, 102]"));
    level.First<PauseManager>().Pause("popup");
    const CharacterView& last = *level.First<SimpleSpawnPlace>().characters().back();
    EXPECT_EQ(last.level(), 5);
    EXPECT_TRUE(last.damageModule().damageBlocker.isBlocked());
}

TEST_F(Spawning, ALevelThatTheCollectionLacksIsALoadError) {
    EXPECT_THAT(level.ErrorsOf(ShoalOf("_level: 1")), HasSubstr("Shoal spawns level 1"));
    // Only a level above the top falls back to another kind; 1 lies below the collection and 4 in
    // its gap.
    EXPECT_THAT(level.ErrorsOf(ShoalOf("_level: 4")), HasSubstr("Shoal spawns level 4"));
}

TEST_F(Spawning, OfTwoKindsOfOneLevelTheFirstServes) {
    AddCollection("data/twins", 2);
    level.Load(ShoalOf("_level: 2", "data/twins"));
    EXPECT_THAT(level.TakeErrors(), HasSubstr("Duplicate fish level 2 in collection odd"));
    EXPECT_EQ(level.First<FishFabric>().GetConfig(2).id, "sprat");
}

TEST_F(Spawning, TheTutorialSpawnerReplacesItsFishesAndKeepsThemClearOfThePlayer) {
    level.Load(R"(
Fabric: {position: [0, 1, -300], components: {FishFabric: {}}}
Fishes:
  components: {TutorialFishSpawner: {_fabric: Fabric, _collection: data/odd}}
  children:
    Wide: {position: [0, 1, 1], components: {SpawnPlace: {_spawnRadius: 8, _maxAmount: 12}}}
    Tight: {position: [0, 1, 1], components: {SpawnPlace: {_spawnRadius: 1, _maxAmount: 1, _startSpawnLevels: [7, 9], _maxSpawnLevel: 6}}}
)");
    auto& spawner = level.First<TutorialFishSpawner>();
    spawner.Spawn(5);
    spawner.Spawn(Vector2Int(2, 3));
    // Twelve and one, from the second call alone. If it added fishes without replacing the first
    // ones, there would be 26.
    EXPECT_EQ(level.Get("Fabric").GetComponentsInChildren<CharacterView>().size(), 13);
    for (const Ref<CharacterView>& fish : level.Get<SpawnPlace>("Fishes/Wide").characters()) {
        EXPECT_LE(fish->level(), 3);
        EXPECT_GT(distance(fish->spawnPoint(), level.player().transform().position()), 3.1f);
    }

    const auto& tight = level.Get<SpawnPlace>("Fishes/Tight");
    EXPECT_EQ(tight.characters().front()->spawnPoint(), Vector3(0, 1, 1));
    // The start range of 7 to 9 keeps its width when the cap of 6 moves it down to 4 to 6.
    EXPECT_EQ(Vector2Int(tight.spawnLevelMin(), tight.spawnLevelMax()), Vector2Int(4, 6));
}

}  // namespace

}  // namespace minnow
