#include <cstdlib>

#include <emscripten/emscripten.h>

#include "engine/base/Log.h"
#include "platform/Play.h"
#include "platform/browser/BrowserHost.h"

namespace engine {
namespace {

// clang-format off
// Errors are the console's errors, so that whoever watches the page sees them as such.
EM_JS(void, WriteToConsole, (int level, const char* line, int length), {
    const text = UTF8ToString(line, length);
    [console.info, console.warn, console.error][level].call(console, text);
});
// clang-format on

void LogToConsole(LogLevel level, std::string_view line) {
    WriteToConsole(static_cast<int>(level), line.data(), static_cast<int>(line.size()));
}

}  // namespace

// The page keeps the host until it is closed, long after this returns.
int Play(const char*, const char* folder, const WorldMaker& start, const ProgressCheck& holdsProgress) {
    static const LogListener console(&LogToConsole);
    try {
        static auto* host = new BrowserHost(std::filesystem::path("/") / folder);
        host->Start(start, holdsProgress);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        BrowserPage::ShowFailure(failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
