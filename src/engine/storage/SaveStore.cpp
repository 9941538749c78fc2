/*
 * Hands out one cached `SaveFile` for each path and stores them together.
 */
#include "engine/storage/SaveStore.h"

#include <fmt/core.h>

namespace engine {

SaveFile& SaveStore::File(std::string_view path) {
    // After this, "a/../b.save" and "b.save" share one entry, and a path that leaves the folder
    // begins with "..".
    const std::filesystem::path name = std::filesystem::path(path).lexically_normal();
    if (!name.has_filename() || name.is_absolute() || *name.begin() == "..") {
        throw std::invalid_argument(fmt::format(
            "\"{}\" is no save path: expected a file below the save folder, such as {}", path, kDefaultFile));
    }
    // References to map elements stay valid as more files are added.
    return _files.try_emplace(name, _folder / name).first->second;
}

void SaveStore::Flush() {
    for (auto& [name, file] : _files) {
        file.Store();
    }
}

}  // namespace engine
