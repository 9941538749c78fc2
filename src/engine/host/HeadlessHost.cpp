#include "engine/host/HeadlessHost.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// Runs repeat only if they all start at the same moment.
constexpr std::chrono::sys_days kStartOfRun = std::chrono::year(2025) / 1 / 1;

}  // namespace

HeadlessHost::HeadlessHost() {
    std::string name = std::filesystem::temp_directory_path() / "minnow-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    dataFolder = _temporaryFolder = name;
    contentFolder = ResourceFolder() / "content";
}

HeadlessHost::~HeadlessHost() {
    std::error_code ignored;
    remove_all(_temporaryFolder, ignored);
}

void HeadlessHost::Resize(Vector2Int size) {
    size = glm::max(size, Vector2Int(1));
    _screen = {size, {{0, 0}, Vector2(size)}};
}

void HeadlessHost::PassTime(double seconds) {
    _elapsed += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

std::optional<HostEvent> HeadlessHost::PollEvent() {
    if (_events.empty()) {
        return std::nullopt;
    }
    const HostEvent event = _events.front();
    _events.pop_front();
    return event;
}

std::chrono::system_clock::time_point HeadlessHost::utcNow() const {
    return kStartOfRun + _elapsed;
}

std::chrono::steady_clock::time_point HeadlessHost::steadyNow() const {
    return std::chrono::steady_clock::time_point(_elapsed);
}

}  // namespace engine
