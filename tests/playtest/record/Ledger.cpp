/*
 * Writes two kinds of line for another process to read: one with the contents of the save files,
 * at the first update, and then a ledger line whenever it differs from the last. The figures are
 * read anew at each update through the game's own save store, while the talent ids are loaded
 * once, at the start, and kept. The tries passed in supply the wins that the playtest itself saw,
 * to be held against the wins in the saves.
 */
#include "playtest/record/Ledger.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/talents/TalentConfig.h"
#include "flow/talents/TalentsCollection.h"
#include "playtest/Sight.h"
#include "playtest/record/Report.h"
#include "services/sounds/SoundsSaveData.h"

namespace minnow {
namespace {

std::vector<std::string> TalentIds() {
    std::vector<std::string> ids;
    for (const Ref<TalentConfig>& talent :
         Assets::current().Load<TalentsCollection>("data/talents/collection").configs) {
        ids.push_back(talent->id());
    }
    return ids;
}

int Wins() {
    SaveFile& file = Saves().File(SavePaths::gameDefaultFile);
    int wins = 0;
    for (const char* key : {"CompleteLevels", "CompleteLevels_Loop"}) {
        // Both counts of a record are added up: a level with 2 completions and 1 loop adds 3.
        for (const auto& record : file.Read<std::vector<LevelManager::LevelSave>>(key)) {
            wins += record.completedCount + record.loopCount;
        }
    }
    return wins;
}

// The file holds one number under each talent's id, so the sum covers just the ids passed in.
std::int64_t Stars(const std::vector<std::string>& talentIds) {
    SaveFile& file = Saves().File(SavePaths::GetFile(SavePaths::gameFolder, "Talents.save"));
    std::int64_t stars = 0;
    for (const std::string& id : talentIds) {
        stars += file.Read<int>(id);
    }
    return stars;
}

// Gives bare pairs without braces, since Update sets them inside its own object. The switches and
// the volumes come from two different files.
std::string Settings() {
    SaveFile& file = Saves().File(SavePaths::appDefaultFile);
    const auto volumes = Saves().File(SaveStore::kDefaultFile).Read<SoundVolumes>("SoundSetting");
    return fmt::format(R"("sound": {}, "music": {}, "haptics": {}, "sound_volume": {}, "music_volume": {})",
                       file.Read("SoundEnabled_Setting", true), file.Read("MusicEnabled_Setting", true),
                       file.Read("HapticEnabled_Setting", true), volumes.soundsVolume, volumes.musicVolume);
}

}  // namespace

void Ledger::PrintSaves() const {
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that can't be opened gives an empty walk instead of an
    // exception, and the line printed is an empty object.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_dataFolder / "Saves", missing)) {
        // The game may have set a damaged file aside already, and left only its backup.
        std::string path = entry.path().lexically_relative(_dataFolder).generic_string();
        if (path.ends_with(".save.backup")) {
            path.resize(path.size() - std::string_view(".backup").size());
        }
        if (path.ends_with(".save")) {
            paths.push_back(std::move(path));
        }
    }
    std::ranges::sort(paths);
    // A save and its backup both yield the save's path, and `unique` drops only neighbours, hence
    // the sort before it.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        // A newline in the text of a save file lies between values, never inside one.
        std::string values = Saves().File(path).ToText();
        std::ranges::replace(values, '\n', ' ');
        files.push_back(fmt::format(R"("{}": {})", path, values));
    }
    fmt::print("saves {{{}}}\n", fmt::join(files, ", "));
}

void Ledger::Update(const std::vector<Try>& tries) {
    // An empty list marks the first call. The saves are printed before anything else here reads
    // them.
    if (_talentIds.empty()) {
        PrintSaves();
        _talentIds = TalentIds();
    }
    const auto isLevelWon = [](const Try& entry) { return entry.won() && entry.kind != Try::Kind::Tutorial; };
    const std::string line =
        fmt::format(R"(ledger {{"wins_seen": {}, "tutorial": {}, "wins": {}, "coins": {}, "stars": {}, {}}})",
                    std::ranges::count_if(tries, isLevelWon),
                    Saves().File(SavePaths::gameDefaultFile).Read<bool>("LevelTutorial_Completed"), Wins(),
                    Coins(), Stars(_talentIds), Settings());
    // The exchange stores the new line and compares it with the old one. `_lastLine` starts empty,
    // so the first ledger line is always printed.
    if (std::exchange(_lastLine, line) != line) {
        fmt::print("{}\n", line);
    }
}

}  // namespace minnow
