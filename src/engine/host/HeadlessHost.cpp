#include "engine/host/HeadlessHost.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs repeat only if they all start at the same moment.
constexpr std::chrono::sys_days kStartOfRun = std::chrono::year(2025) / 1 / 1;

// A host holds a lock on this file in its folder for as long as it lives. A killed process lets go of its
// locks, so a folder whose claim is free was left behind. Others who make folders of that name hold no claim,
// and a claim younger than a minute may still be about to be locked.
constexpr const char* kClaim = ".claim";
constexpr auto kYoungestAbandoned = std::chrono::minutes(1);

/// Locks the file, for the open file itself, not for the process: a second host in the same process, or
/// the same host looking again, is refused as any other would be. Gives -1 where it cannot.
int Lock(const fs::path& file, int flags) {
    const int descriptor = ::open(file.c_str(), flags | O_RDWR | O_CLOEXEC, 0600);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (descriptor >= 0 && ::fcntl(descriptor, F_OFD_SETLK, &lock) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

void ClearAbandonedFolders(const fs::path& parent) {
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, failure)) {
        const fs::path claim = entry.path() / kClaim;
        if (!entry.path().filename().string().starts_with("minnow-") || !fs::exists(claim, failure) ||
            fs::file_time_type::clock::now() - fs::last_write_time(claim, failure) < kYoungestAbandoned) {
            continue;
        }
        if (const int descriptor = Lock(claim, 0); descriptor >= 0) {
            fs::remove_all(entry.path(), failure);
            ::close(descriptor);
        }
    }
}

}  // namespace

HeadlessHost::HeadlessHost() {
    const fs::path parent = fs::temp_directory_path();
    ClearAbandonedFolders(parent);
    std::string name = parent / "minnow-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    _claim = Lock(fs::path(name) / kClaim, O_CREAT | O_EXCL);
    dataFolder = _temporaryFolder = name;
    contentFolder = ResourceFolder() / "content";
}

HeadlessHost::~HeadlessHost() {
    std::error_code ignored;
    remove_all(_temporaryFolder, ignored);
    if (_claim >= 0) {
        ::close(_claim);
    }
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
