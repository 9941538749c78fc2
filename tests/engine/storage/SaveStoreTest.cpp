/*
 * Writes, damages and reloads save files, and makes system calls fail or kills the process in the
 * middle of a save, to check that a whole file is left each time. SaveCoins and LoadCoins each
 * open a store of their own, like separate runs of a game. Calls to write, fsync and rename pass
 * through the wrappers, which ask sabotage whether to go wrong. The listener gathers log lines, so
 * tests can also tell when nothing should be reported.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/SaveStore.h"
#include "support/TemporaryFolder.h"

namespace {

/// Makes one of the coming calls to `write`, `fsync` or `rename` go wrong. The linker sends them here.
struct Sabotage {
    int callsLeft = -1;  // before the one that goes wrong; negative when none will
    bool kill = false;

    bool armed() const { return callsLeft >= 0; }

    bool Strikes() {
        // Counts down and disarms itself on striking: with callsLeft at 2, two calls pass and the
        // third finds 0, leaves -1 and goes wrong.
        if (!armed() || callsLeft-- > 0) {
            return false;
        }
        if (kill) {
            // SIGKILL cannot be caught, so nothing gets to tidy up, much as when the power goes.
            std::raise(SIGKILL);
        }
        // The wrappers return -1, and errno tells the caller why, as a real full disk would.
        errno = ENOSPC;
        return true;
    }
} sabotage;

}  // namespace

extern "C" {
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_rename(const char*, const char*);

// Short writes put some of the faults in the middle of the file.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    return sabotage.Strikes()
               ? -1
               : __real_write(file, bytes, sabotage.armed() ? std::min<size_t>(count, 8) : count);
}
int __wrap_fsync(int file) {
    return sabotage.Strikes() ? -1 : __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return sabotage.Strikes() ? -1 : __real_rename(from, to);
}
}

namespace engine {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Record {
    std::string id;
    // A record saved without this field reads back with 7.
    int wins = 7;

    static void SavedFields(auto& self, auto&& field) {
        field("id", self.id);
        field("wins", self.wins);
    }
    bool operator==(const Record&) const = default;
};

class SaveStoreTest : public testing::Test {
protected:
    static constexpr const char* kPath = "Game/Coins.save";

    /// Each of these is a run of its own.
    void SaveCoins(int coins) {
        SaveStore store(folder.path());
        store.File(kPath).Write("coins", coins);
        store.Flush();
    }
    // The -1 stands for no readable value, as no test saves it.
    int LoadCoins() { return SaveStore(folder.path()).File(kPath).Read("coins", -1); }

    void StartWithTwoSaves() {
        std::filesystem::remove_all(folder.path() / "Game");
        SaveCoins(1);
        // The second save turns the first into the backup, so the file holds 2 and the backup 1.
        SaveCoins(2);
        log.clear();
    }

    TemporaryFolder folder;
    // Declared before the listener that appends to it, so it is destroyed after it.
    std::vector<std::string> log;
    LogListener listener{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(SaveStoreTest, ValuesReadBackEqualAndUnknownKeysSurvive) {
    using Tries = std::vector<std::pair<std::string, float>>;
    const Tries tries{{"a \"quoted\"\nläke", 0.1f}, {"", 3.4e38f}};
    const std::vector<Record> records{{"reef", -2}};
    folder.Write(kPath, R"({"future": {"x": [1, null]}, "older": {"id": "kelp"}, "gone": 1})");
    {
        SaveStore store(folder.path());
        store.File(kPath).Write("tries", tries);
        // Another spelling of the same path must reach the same file, or one set of changes would
        // be lost.
        store.File("Game/./Coins.save").Write("records", records);
        store.File(kPath).Write("on", true);
        store.File(kPath).DeleteKey("gone");
        // JSON has no NaN. The write is refused and the value true from before stays.
        EXPECT_THROW(store.File(kPath).Write("on", NAN), std::invalid_argument);
        store.File(kPath).Store();
    }
    SaveFile file(folder.path() / kPath);
    EXPECT_EQ(file.Read<Tries>("tries"), tries);
    EXPECT_EQ(file.Read<std::vector<Record>>("records"), records);
    EXPECT_EQ(file.Read<Record>("older"), (Record{"kelp", 7}));
    EXPECT_TRUE(file.Read<bool>("on"));
    EXPECT_TRUE(file.KeyExists("future"));
    EXPECT_FALSE(file.KeyExists("gone"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SaveStoreTest, PathsStayBelowTheFolder) {
    SaveStore store(folder.path());
    // In turn an empty path, one without a file name, an absolute one, and one that climbs out of
    // the folder.
    for (const char* path : {"", "Game/", "/etc/x.save", "Game/../../x.save"}) {
        EXPECT_THROW(store.File(path), std::invalid_argument) << path;
    }
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAndTheBackupRead) {
    // Reading any of these must give the backup's 1. The deep nesting would overflow the stack of
    // a parser that recurses without a limit, and 4294967298 is 2^32 + 2, which would pass for 2
    // if cut to 32 bits. The string with a zero byte needs its length given, or it would end
    // there.
    const std::string damages[] = {"",
                                   R"({"coins": 2)",
                                   std::string("{}\0\xff", 4),
                                   "[2]",
                                   std::string(100'000, '['),
                                   R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                                   R"({"coins": "2"})",
                                   R"({"coins": 2.5})",
                                   R"({"coins": 4294967298})",
                                   R"({"coins": 1e999})",
                                   R"({"coins": null})"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 30));
        StartWithTwoSaves();
        folder.Write(kPath, damage);
        EXPECT_EQ(LoadCoins(), 1);
        EXPECT_THAT(log, ElementsAre(HasSubstr("Coins.save is damaged")));
        SaveCoins(3);
        EXPECT_EQ(LoadCoins(), 3);
        // The wreck is kept byte for byte under a new name, even after a later save.
        EXPECT_EQ(folder.Read("Game/Coins.save.damaged-1"), damage);
    }
}

TEST_F(SaveStoreTest, WithoutASoundBackupDefaultsAreUsedAndNoWreckIsLost) {
    folder.Write("Game/Coins.save.damaged-1", "earlier");
    folder.Write(kPath, "latest");
    folder.Write("Game/Coins.save.backup", "backup");
    EXPECT_EQ(LoadCoins(), -1);
    SaveCoins(1);
    SaveCoins(2);
    EXPECT_EQ(folder.Read("Game/Coins.save.damaged-1"), "earlier");
    // The number 1 was taken, so this wreck gets the next one; the backup's wrecks are numbered
    // separately.
    EXPECT_EQ(folder.Read("Game/Coins.save.damaged-2"), "latest");
    EXPECT_EQ(folder.Read("Game/Coins.save.backup.damaged-1"), "backup");
}

TEST_F(SaveStoreTest, AWrongTypeCostsOnlyItsOwnKey) {
    folder.Write(kPath, R"({"coins": 5, "records": [{"wins": "many"}]})");
    folder.Write("Game/Coins.save.backup", R"({"coins": 4, "records": 0})");
    SaveFile file(folder.path() / kPath);
    EXPECT_THAT(file.Read<std::vector<Record>>("records"), ElementsAre());
    // The 5 comes from the file itself and not the backup's 4: one value of the wrong type does
    // not condemn the others.
    EXPECT_EQ(file.Read<int>("coins"), 5);
}

TEST_F(SaveStoreTest, AFailureAtAnyStepKeepsAWholeFileAndIsTriedAgain) {
    int step = 0;
    // Each turn lets one more call pass before the fault, until a save gets through with the fault
    // unused.
    for (;; ++step) {
        SCOPED_TRACE(step);
        StartWithTwoSaves();
        SaveStore store(folder.path());
        store.File(kPath).Write("coins", 3);
        sabotage = {.callsLeft = step};
        store.Flush();
        // Disarms before anything else is read or written. Seven calls leave a callsLeft of 7 at
        // 0, which is still armed, and so the loop ends at step 7.
        if (std::exchange(sabotage, {}).armed()) {
            break;
        }
        // The value is 3 if the new file was already in place when the call failed, and 2
        // otherwise.
        EXPECT_THAT(LoadCoins(), AnyOf(2, 3));
        // The same store still holds the unsaved value, so flushing again is enough.
        store.Flush();
        EXPECT_EQ(LoadCoins(), 3);
        EXPECT_THAT(log, ElementsAre(HasSubstr("No space left")));
    }
    EXPECT_EQ(step, 7) << "three short writes, a sync, two renames and the folder's sync";
}

TEST_F(SaveStoreTest, AKillAtAnyStepKeepsAWholeFile) {
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE(step);
        StartWithTwoSaves();
        // The kill must hit a copy of the process, and arming the child leaves the parent's
        // sabotage untouched.
        const pid_t child = fork();
        if (child == 0) {
            sabotage = {.callsLeft = step, .kill = true};
            SaveCoins(3);
            // Leaves without running destructors, which would remove the folder the parent still
            // needs.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child ended by itself, so there was no call left to be killed at.
        if (!WIFSIGNALED(status)) {
            break;
        }
        EXPECT_THAT(LoadCoins(), AnyOf(2, 3));
        // Whatever the killed run left behind must not get in the way of the next save, nor be
        // reported as damage.
        SaveCoins(4);
        EXPECT_EQ(LoadCoins(), 4);
        EXPECT_THAT(log, ElementsAre());
    }
    EXPECT_EQ(step, 7);
}

}  // namespace
}  // namespace engine
