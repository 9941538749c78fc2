#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(Log, TheFileStaysSmallHoweverLongTheGameRuns) {
    const TemporaryFolder folder;
    // In a child process, since the log file stays open for the rest of the run.
    EXPECT_EXIT(
        {
            OpenLogFile(folder.path() / "minnow.log");
            for (int line = 0; line < 40'000; ++line) {
                LogInfo("[Try Cross Scene Bind] minnow::SomeModuleWithAFairlyLongName {}", line);
            }
            std::uintmax_t total = 0;
            for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
                total += file.file_size();
            }
            std::exit(total <= 2 << 20 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
