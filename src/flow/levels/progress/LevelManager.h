#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lifetime/RunInstance.h"
#include "core/saves/TheSaveProperty.h"
#include "engine/scene/Object.h"
#include "engine/storage/SavedCount.h"
#include "flow/levels/progress/LevelModel.h"

namespace minnow {

/// Knows which level comes next and saves the wins: each main level once per stage, then the loop levels in
/// turn for ever. The first one lasts the whole run, and later ones remove themselves.
class LevelManager final : public Component {
public:
    /// The saved progress of one level.
    struct LevelSave {
        LevelSave() = default;
        LevelSave(std::string id, int count, bool isCompleted)
            : levelId(std::move(id)), completedCount(count), completed(isCompleted) {}

        static void SavedFields(auto& self, auto&& field) {
            field("levelId", self.levelId);
            field("loop", self.loop);
            field("loopCount", self.loopCount);
            field("completedCount", self.completedCount);
            field("completed", self.completed);
        }

        LevelSave& SetLoop(int loopCompleteCount);
        void Complete() { completed = true; }

        std::string levelId;
        bool loop = false;
        SavedCount<> loopCount = 0;       // loops of this loop level completed
        SavedCount<> completedCount = 0;  // wins: all of a main level, or those of the running loop
        bool completed = false;
    };
    using Progress = TheSaveProperty<std::vector<LevelSave>>;

    static void Describe(Fields<LevelManager>& fields);
    static Ref<LevelManager> instance() { return RunInstance<LevelManager>(); }
    /// Whether any level has ever ended, won or lost. Until then the game starts in the tutorial.
    static TheSaveProperty<bool>& tutorialCompleted();
    /// Sets `tutorialCompleted`, without writing the file again when it is set already.
    static void MarkTutorialCompleted();

    const std::vector<Ref<LevelConfig>>& mainLevelConfigs() const { return _levels; }
    const std::vector<Ref<LevelConfig>>& loopLevelConfigs() const { return _loopLevels; }
    Progress& completedLevels();
    Progress& loopLevels();

    /// The selected level. With none, it selects the next.
    LevelModel GetAndSelectCurrentLevel();
    /// The selected level. With none, it gives the next and selects nothing.
    Ref<LevelConfig> GetCurrentLevelConfig();
    /// "Level_lagoon_0", for analytics. It selects a level if none is.
    std::string GetCurrentLevelId();
    /// Main levels and loops completed: the number in the menu, less one.
    int GetLevelIndex();

    Ref<LevelConfig> GetNextLevelConfig();
    LevelModel GetModel(Ref<LevelConfig> config);
    /// Empty for a record that names no main level.
    Ref<LevelConfig> GetConfigFromSave(const LevelSave& record) const {
        return FindMainLevel(record.levelId);
    }
    /// A record that has its wins but not its flag, because the level has lost stages, gets the flag now.
    bool IsLevelCompleted(LevelSave record);

    void SelectLevel(Ref<LevelConfig> config);
    void SelectNextLevel() { SelectLevel(GetNextLevelConfig()); }
    /// Saves one win of the selected level and selects the next. With none selected it does nothing.
    void Complete();

private:
    void OnCreate() override;
    Ref<LevelConfig> FindMainLevel(const std::string& id) const;
    int CountLoops();
    void RecordMainWin(const LevelConfig& level);
    void RecordLoopWin(const LevelConfig& level);

    std::vector<Ref<LevelConfig>> _levels;
    std::vector<Ref<LevelConfig>> _loopLevels;

    std::optional<LevelModel> _currentLevel;
    // Made on first use, so that the copy in the scene's template touches no save file.
    std::optional<Progress> _completedLevels;
    std::optional<Progress> _loopLevelsProperty;
};

}  // namespace minnow
