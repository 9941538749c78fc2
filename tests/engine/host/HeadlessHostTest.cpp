/*
 * Checks which leftover folders new hosts remove from the temporary folder: one with an old claim
 * that nobody holds goes, while the other kinds tried here stay. TemporaryParent redirects TMPDIR
 * while it lives, so it has to be made before the hosts; as locals are destroyed in reverse order,
 * it also outlasts them.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Points the temporary folder of the hosts made meanwhile at a folder of the test's own.
class TemporaryParent {
public:
    TemporaryParent() { setenv("TMPDIR", _folder.path().c_str(), 1); }
    TemporaryParent(const TemporaryParent&) = delete;
    TemporaryParent& operator=(const TemporaryParent&) = delete;
    // Runs before the members are destroyed, so TMPDIR no longer names _folder when that goes.
    ~TemporaryParent() { _earlier ? setenv("TMPDIR", _earlier->c_str(), 1) : unsetenv("TMPDIR"); }

    const TemporaryFolder& folder() const { return _folder; }

    /// A folder whose claim was made so long ago, held by nobody.
    fs::path Leave(const std::string& name, std::chrono::seconds age, bool claimed = true) const {
        const fs::path folder = _folder.path() / name;
        _folder.Write(folder / (claimed ? ".claim" : "save"), "");
        fs::last_write_time(folder / (claimed ? ".claim" : "save"), fs::file_time_type::clock::now() - age);
        return folder;
    }

private:
    TemporaryFolder _folder;
    // Read before the constructor's body overwrites TMPDIR, and copied because the pointer from
    // getenv need not survive setenv.
    std::optional<std::string> _earlier =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

TEST(HeadlessHost, ClearsOnlyTheFoldersOfHostsThatWereKilled) {
    using namespace std::chrono_literals;
    const TemporaryParent parent;
    const fs::path abandoned = parent.Leave("minnow-abandoned", 2h);
    const fs::path justMade = parent.Leave("minnow-just-made", 1s);
    const fs::path unclaimed = parent.Leave("minnow-unclaimed", 2h, false);
    const fs::path notOurs = parent.Leave("other-abandoned", 2h);
    const HeadlessHost living;
    // Makes the claim of a running host as old as the abandoned one, so age alone must not condemn
    // a folder.
    fs::last_write_time(living.dataFolder / ".claim", fs::file_time_type::clock::now() - 2h);

    const HeadlessHost next;

    EXPECT_FALSE(exists(abandoned));
    for (const fs::path& kept : {justMade, unclaimed, notOurs, living.dataFolder, next.dataFolder}) {
        EXPECT_TRUE(exists(kept)) << kept;
    }
}

}  // namespace
}  // namespace engine
