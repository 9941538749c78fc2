#include "engine/host/Host.h"

namespace engine {

std::filesystem::path ResourceFolder() {
    std::error_code unreadable;
    const std::filesystem::path own =
        std::filesystem::read_symlink("/proc/self/exe", unreadable).parent_path();
    const std::filesystem::path installed = own.parent_path() / "share" / "minnow";
    if (exists(own / "content")) {
        return own;
    }
    if (exists(installed)) {
        return installed;
    }
    // A browser has no program file, and under node the program is node: there it is the folder that the
    // program starts in.
    const std::filesystem::path started = std::filesystem::current_path();
    return unreadable || exists(started / "content") ? started : own;
}

}  // namespace engine
