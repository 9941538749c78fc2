/*
 * Picks the level to play and saves its wins. Selecting takes a snapshot of a level's progress,
 * which the menu and the scene then share until Complete records the win and selects anew. Main
 * levels and loop levels have separate saved lists, each with one record per level id, added at
 * its first win. The next level is worked out from those lists each time, so no position in the
 * sequence is stored.
 */
#include "flow/levels/progress/LevelManager.h"

#include <algorithm>

#include "core/collections/IEnumerableExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/RunScoped.h"

namespace minnow {
namespace {

using LevelSave = LevelManager::LevelSave;

/// The first record of a level, which is appended if there is none.
LevelSave& RecordOf(std::vector<LevelSave>& records, const std::string& id) {
    // The reference points into the vector, so another append may leave it dangling. Use it only
    // within the Change call that obtained it.
    const auto found = std::ranges::find(records, id, &LevelSave::levelId);
    return found != records.end() ? *found : records.emplace_back(id, 0, false);
}

}  // namespace

LevelSave& LevelSave::SetLoop(int loopCompleteCount) {
    loopCount = loopCompleteCount;
    loop = true;
    return *this;
}

TheSaveProperty<bool>& LevelManager::tutorialCompleted() {
    struct Saved {
        TheSaveProperty<bool> flag{"LevelTutorial_Completed", SavePaths::gameDefaultFile, false};
    };
    return RunScoped<Saved>().flag;
}

void LevelManager::MarkTutorialCompleted() {
    if (!tutorialCompleted().value()) {
        tutorialCompleted().setValue(true);
    }
}

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Data("_levels", &LevelManager::_levels);
    fields.Data("_loopLevels", &LevelManager::_loopLevels).NotEmpty();
}

void LevelManager::OnCreate() {
    // A later manager must leave before it registers, or it would replace the one that holds the
    // selection.
    if (instance()) {
        Destroy(object());
        return;
    }
    RunInstance<LevelManager>() = this;
    KeepAcrossScenes(object());
}

LevelManager::Progress& LevelManager::completedLevels() {
    return _completedLevels ? *_completedLevels
                            : _completedLevels.emplace("CompleteLevels", SavePaths::gameDefaultFile);
}

LevelManager::Progress& LevelManager::loopLevels() {
    return _loopLevelsProperty
               ? *_loopLevelsProperty
               : _loopLevelsProperty.emplace("CompleteLevels_Loop", SavePaths::gameDefaultFile);
}

LevelModel LevelManager::GetAndSelectCurrentLevel() {
    // Later wins don't alter a model already selected; only a new selection reads the saved
    // progress again.
    if (!_currentLevel) {
        _currentLevel = GetModel(GetNextLevelConfig());
    }
    return *_currentLevel;
}

Ref<LevelConfig> LevelManager::GetCurrentLevelConfig() {
    return _currentLevel ? _currentLevel->levelConfig : GetNextLevelConfig();
}

std::string LevelManager::GetCurrentLevelId() {
    // Selecting comes first because it may flag a finished level as completed, and the index
    // counts those flags. The index stays the same between the stages of a level, and so does this
    // id.
    const LevelModel current = GetAndSelectCurrentLevel();
    return fmt::format("Level_{}_{}", current.levelConfig->id, GetLevelIndex());
}

int LevelManager::GetLevelIndex() {
    return static_cast<int>(std::ranges::count_if(completedLevels().value(), &LevelSave::completed)) +
           CountLoops();
}

// Takes the first main level in list order without a completed record, so a level added ahead of
// finished ones is played next. After that the loops completed choose the loop level: with 2 loop
// levels and 5 loops, 5 % 2 gives the second. The same one returns until its loop is complete, as
// single wins don't move the count.
Ref<LevelConfig> LevelManager::GetNextLevelConfig() {
    // A copy, because the test may write the list.
    const std::vector<LevelSave> records = completedLevels().value();
    for (const Ref<LevelConfig>& level : _levels) {
        if (!Has(records, [&](const LevelSave& record) {
                return record.levelId == level->id && IsLevelCompleted(record);
            })) {
            return level;
        }
    }
    return _loopLevels[static_cast<std::size_t>(CountLoops()) % _loopLevels.size()];
}

LevelModel LevelManager::GetModel(Ref<LevelConfig> config) {
    // A level without a record keeps these defaults and starts at stage 0. Loop levels are not
    // looked up in their own list.
    LevelSave record;
    Has(
        completedLevels().value(), [&](const LevelSave& saved) { return saved.levelId == config->id; },
        record);
    return {config, record.completedCount, record.completed};
}

// A record with 3 wins passes when its level now has 3 stages instead of 5, and its flag is then
// saved. A record whose level is gone counts as completed.
bool LevelManager::IsLevelCompleted(LevelSave record) {
    const Ref<LevelConfig> level = GetConfigFromSave(record);
    if (record.completed || !level) {
        return true;
    }
    if (record.completedCount < level->stagesCount) {
        return false;
    }
    completedLevels().Change([&](auto& records) { RecordOf(records, record.levelId).Complete(); });
    return true;
}

void LevelManager::SelectLevel(Ref<LevelConfig> config) {
    LogInfo("Select level {}", config->levelName);
    _currentLevel = GetModel(config);
}

void LevelManager::Complete() {
    if (!_currentLevel) {
        return;
    }
    const LevelConfig& level = *_currentLevel->levelConfig;
    // The win must be saved before the next level is selected, since that choice reads the saved
    // records.
    if (FindMainLevel(level.id)) {
        RecordMainWin(level);
    } else {
        RecordLoopWin(level);
    }
    SelectNextLevel();
}

Ref<LevelConfig> LevelManager::FindMainLevel(const std::string& id) const {
    const auto found = std::ranges::find(_levels, id, &LevelConfig::id);
    return found != _levels.end() ? *found : nullptr;
}

int LevelManager::CountLoops() {
    int loops = 0;
    for (const LevelSave& record : loopLevels().value()) {
        loops += record.loopCount;
    }
    return loops;
}

void LevelManager::RecordMainWin(const LevelConfig& level) {
    completedLevels().Change([&](auto& records) {
        LevelSave& record = RecordOf(records, level.id);
        // With 3 stages, the win that raises the count from 2 to 3 sets the flag.
        if (++record.completedCount >= level.stagesCount) {
            record.Complete();
        }
    });
}

void LevelManager::RecordLoopWin(const LevelConfig& level) {
    loopLevels().Change([&](auto& records) {
        LevelSave& record = RecordOf(records, level.id);
        record.loop = true;
        if (++record.completedCount >= level.stagesCount) {
            // The wins start again at 0 for the next loop. With 2 stages, the second win turns 1
            // win and 4 loops into 0 wins and 5 loops.
            record.SetLoop(record.loopCount + 1).completedCount = 0;
        }
    });
}

}  // namespace minnow
