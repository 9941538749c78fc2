/*
 * Gathers the fixed save paths as constants and declares functions for those that depend on a
 * level number. The paths are relative, and the folders end in a slash so that a file name can be
 * appended directly. Nothing here touches the disk.
 */
#pragma once

#include <string>

namespace minnow {

/// Where the save files lie, below the player's data folder.
struct SavePaths {
    // The root of the level and sub-level folders. The constants below spell it out again, so a
    // new root must be entered in each of them too.
    static constexpr const char* defaultPath = "Saves/";
    static constexpr const char* appFolder = "Saves/App/";
    static constexpr const char* appDefaultFile = "Saves/App/Default.save";
    static constexpr const char* appAnalyticsFile = "Saves/App/Analytics.save";
    static constexpr const char* gameFolder = "Saves/Game/";
    static constexpr const char* gameDefaultFile = "Saves/Game/Default.save";
    static constexpr const char* mapFolder = "Saves/Map/";
    static constexpr const char* mapDefaultFile = "Saves/Map/Default.save";
    static constexpr const char* crossLevelFolder = "Saves/CrossLevel/";
    // The file that a MonoSaver uses unless it is given another.
    static constexpr const char* crossLevelDefaultFile = "Saves/CrossLevel/Default.save";

    static std::string GetFile(const std::string& folder, const std::string& fileName);

    static std::string GetLevelId(int levelIndex);
    static std::string GetLevelFolder(int levelIndex);
    static std::string GetLevelFile(int levelId, const std::string& fileName);
    static std::string GetLevelDefaultFile(int levelId);

    // Sub-level folders lie beside the level folders, not inside them, so a sub-level number must
    // be unique across levels: 2 gives "Saves/SubLevel02/" whichever level it belongs to.
    static std::string GetSubLevelId(int levelIndex);
    static std::string GetSubLevelFolder(int levelIndex);
    static std::string GetSubLevelFile(int levelId, const std::string& fileName);
    static std::string GetSubLevelDefaultFile(int levelId);
};

}  // namespace minnow
