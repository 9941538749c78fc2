#include "engine/host/Host.h"

namespace engine {

std::filesystem::path ResourceFolder() {
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = own.parent_path() / "share" / "minnow";
    return !exists(own / "content") && exists(installed) ? installed : own;
}

}  // namespace engine
