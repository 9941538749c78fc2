/*
 * Builds save paths by joining strings, with level numbers formatted into folder names. The folder
 * functions end their result in a slash, and the file functions rely on that.
 */
#include "core/saves/SavePaths.h"

#include <fmt/core.h>

namespace minnow {

std::string SavePaths::GetFile(const std::string& folder, const std::string& fileName) {
    // No separator is added, so the folder must end in one: "Saves/Game/" and "A.save" give
    // "Saves/Game/A.save".
    return folder + fileName;
}

std::string SavePaths::GetLevelId(int levelIndex) {
    // Two digits are a minimum, not a limit: 3 gives "Level03" and 120 gives "Level120".
    return fmt::format("Level{:02}", levelIndex);
}

std::string SavePaths::GetLevelFolder(int levelIndex) {
    return defaultPath + GetLevelId(levelIndex) + "/";
}

std::string SavePaths::GetLevelFile(int levelId, const std::string& fileName) {
    return GetLevelFolder(levelId) + fileName;
}

std::string SavePaths::GetLevelDefaultFile(int levelId) {
    // Level 3 gives "Saves/Level03/LevelDefault.save".
    return GetLevelFile(levelId, "LevelDefault.save");
}

std::string SavePaths::GetSubLevelId(int levelIndex) {
    return fmt::format("SubLevel{:02}", levelIndex);
}

std::string SavePaths::GetSubLevelFolder(int levelIndex) {
    return defaultPath + GetSubLevelId(levelIndex) + "/";
}

std::string SavePaths::GetSubLevelFile(int levelId, const std::string& fileName) {
    return GetSubLevelFolder(levelId) + fileName;
}

std::string SavePaths::GetSubLevelDefaultFile(int levelId) {
    // Sub-level 3 gives "Saves/SubLevel03/SubLevelDefault.save".
    return GetSubLevelFile(levelId, "SubLevelDefault.save");
}

}  // namespace minnow
