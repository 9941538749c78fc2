/*
 * Checks when saved values reach the disk and which value wins when several properties share a
 * key. Each case changes properties in memory, may send a pause or quit event through the host,
 * and then reads the file separately from the properties under test. The SaveManager that the
 * fixture loads is present throughout. Temporary properties, destroyed at the end of their
 * statement, show what outlives the object that wrote it.
 */
#include "core/RegisterCore.h"
#include "core/saves/MonoSaver.h"
#include "core/saves/TheSaveProperty.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

constexpr const char* kFile = SavePaths::gameDefaultFile;

class SavedProperties : public testing::Test {
protected:
    SavedProperties() { world.LoadScene("Saves: {components: {SaveManager: {}}}"); }

    // Opens the file anew, so the result is what was really written. A result of -1 means that the
    // key is absent.
    int OnDisk(const char* key, const char* file = kFile) {
        return SaveFile(world.host.dataFolder / file).Read(key, -1);
    }

    void Send(HostEvent event) {
        world.host.Send(event);
        world.Step();
    }

    TestWorld world{RegisterCore};
};

TEST_F(SavedProperties, AnAssignmentIsOnDiskBeforeItIsAnnounced) {
    TheSaveProperty<int> coins("coins", kFile, 9);
    TheSaveProperty<int> stars("stars", kFile);
    EXPECT_EQ(coins.value(), 9);
    EXPECT_EQ(OnDisk("coins"), -1);

    std::vector<int> heard;
    // The handler reads the disk while it is being told, so a store that came after the
    // announcement would show up here as -1 instead of 5.
    coins.changed.On(coins, [&](int value) { heard = {value, OnDisk("coins")}; });
    coins.setValue(5);
    stars.Change([](int& count) { count += 2; });
    EXPECT_THAT(heard, testing::ElementsAre(5, 5));
    EXPECT_EQ(OnDisk("coins"), 5);
    EXPECT_EQ(OnDisk("stars"), 2);
}

TEST_F(SavedProperties, PauseAndQuitFlushOnlyWhatWasUsed) {
    TheSaveProperty<int> untouched("untouched", kFile, 1);
    TheSaveProperty<int> read("read", kFile, 7);
    TheSaveProperty<int> deferred("deferred", kFile);
    // Reading is enough to count as use: the default of 7 is written at the pause, while the
    // property that nobody read leaves no key behind.
    read.value();
    Send(PauseEvent{true});
    EXPECT_EQ(OnDisk("read"), 7);
    EXPECT_EQ(OnDisk("untouched"), -1);

    deferred.SetAutoStore(false).setValue(3);
    // Coming back from a pause flushes nothing, so the deferred 3 has to wait for the quit.
    Send(PauseEvent{false});
    EXPECT_EQ(OnDisk("deferred"), -1);
    Send(QuitEvent{});
    EXPECT_EQ(OnDisk("deferred"), 3);
}

TEST_F(SavedProperties, ADestroyedPropertyDoesNotFlushItsOlderValue) {
    TheSaveProperty<int> lasting("coins", kFile);
    // This property dies with the statement, after storing 10. The flush at quit must not bring
    // that 10 back over the later 20.
    TheSaveProperty<int>("coins", kFile).setValue(10);
    lasting.setValue(20);
    Send(QuitEvent{});
    EXPECT_EQ(OnDisk("coins"), 20);
}

TEST_F(SavedProperties, TheFlushKeepsTheNewestValueOfAKeyThatTwoLivePropertiesShare) {
    TheSaveProperty<int> older("coins", kFile);
    TheSaveProperty<int> reader("coins", kFile);
    TheSaveProperty<int> deferred("stars", kFile);
    TheSaveProperty<int> stars("stars", kFile);
    // Reading gives this property the 0 from before the change, which the flush must not write
    // over 20. In the same way the deferred 1 is older than the stored 2.
    EXPECT_EQ(reader.value(), 0);
    older.setValue(20);
    deferred.SetAutoStore(false).setValue(1);
    stars.setValue(2);
    Send(PauseEvent{true});
    EXPECT_EQ(OnDisk("coins"), 20);
    EXPECT_EQ(OnDisk("stars"), 2);
}

TEST_F(SavedProperties, TwoLivePropertiesOfOneKeyReadAndChangeOneValue) {
    TheSaveProperty<int> reader("coins", kFile);
    TheSaveProperty<int> writer("coins", kFile);
    EXPECT_EQ(reader.value(), 0);
    writer.setValue(20);
    EXPECT_EQ(reader.value(), 20);
    reader.Change([](int& coins) { ++coins; });
    EXPECT_EQ(writer.value(), 21);
    EXPECT_EQ(OnDisk("coins"), 21);
}

TEST_F(SavedProperties, TheFlushRetriesAFailedStoreThoughItsPropertyIsGone) {
    const std::filesystem::path obstacle = world.host.dataFolder / (kFile + std::string(".new"));
    // A directory in this place makes the store fail. The property is gone at once, so the 10 must
    // be kept elsewhere until the pause tries again.
    create_directories(obstacle);
    TheSaveProperty<int>("coins", kFile).setValue(10);
    EXPECT_THAT(world.TakeErrors(), testing::HasSubstr("Could not save"));
    remove(obstacle);
    Send(PauseEvent{true});
    EXPECT_EQ(OnDisk("coins"), 10);
}

TEST_F(SavedProperties, BadPathsAndNumbersAreRefused) {
    EXPECT_THROW(TheSaveProperty<int>("coins", ""), std::invalid_argument);
    // A string literal pointer converts to bool more readily than to std::string, so a path could
    // be mistaken for the default value of a bool property. A real bool is the default and leaves
    // the file at its standard one.
    EXPECT_EQ(TheSaveProperty<bool>("flag", kFile).filePath(), kFile);
    EXPECT_EQ(TheSaveProperty<bool>("flag", true).filePath(), SaveStore::kDefaultFile);

    TheSaveProperty<float> amount("amount", kFile, 2);
    // The refused number must leave the earlier value of 2 in place.
    EXPECT_THROW(amount.setValue(INFINITY), std::invalid_argument);
    EXPECT_EQ(amount.value(), 2);
}

class BestScore final : public MonoSaver<int> {
    int defaultValue() const override { return 4; }
    std::string GetId(const std::string& saveId) const override { return "best_" + saveId; }
};

TEST_F(SavedProperties, AMonoSaverKeepsItsValueUnderItsId) {
    world.registry.Add<BestScore>();
    // Every call makes a new component, so a value seen by a later one can only have come through
    // the save.
    const auto spawn = [&](const std::string& enabled) {
        return world.Spawn("components: {BestScore: {_saveId: reef, _enableSave: " + enabled + "}}")
            .GetComponent<BestScore>();
    };
    spawn("true")->Save(12);
    EXPECT_EQ(OnDisk("best_reef", SavePaths::crossLevelDefaultFile), 12);
    EXPECT_EQ(spawn("true")->savedValue(), 12);
    // With saving off the stored 12 is ignored and the default is returned.
    EXPECT_EQ(spawn("false")->savedValue(), 4);
    spawn("true")->DeleteKey();
    EXPECT_FALSE(spawn("true")->KeyExist());
}

TEST(SavePaths, LevelNumbersHaveAtLeastTwoDigits) {
    EXPECT_EQ(SavePaths::GetLevelDefaultFile(3), "Saves/Level03/LevelDefault.save");
    EXPECT_EQ(SavePaths::GetSubLevelDefaultFile(123), "Saves/SubLevel123/SubLevelDefault.save");
}

}  // namespace
}  // namespace minnow
