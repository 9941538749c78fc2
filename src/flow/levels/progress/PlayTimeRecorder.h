#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/STuple.h"
#include "core/saves/TheSaveProperty.h"
#include "engine/scene/Object.h"

namespace minnow {

class LevelCondition;
class LevelConfig;
class PauseManager;
class PlayerView;

/// Saves, for analysis, which level each try was at and how long it was played.
class PlayTimeRecorder final : public Component {
public:
    /// The name of the level's asset, and seconds of unpaused game time.
    using Try = STuple<std::string, float>;
    /// The latest tries that "Tries" keeps: it is saved for the life of the install.
    static constexpr std::size_t kTriesKept = 200;

    static void Describe(Fields<PlayTimeRecorder>& fields);

    TheSaveProperty<float>& playTime();
    TheSaveProperty<std::vector<Try>>& tryPlayTimes();

    Ref<PauseManager> pauseManager;
    Ref<PlayerView> playerView;
    Ref<LevelCondition> levelCondition;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnComplete();

    Ref<LevelConfig> _level;     // the one played here; left out, the level manager's current one
    float _totalPlayedTime = 0;  // seconds
    std::optional<TheSaveProperty<float>> _playTimeProperty;
    std::optional<TheSaveProperty<std::vector<Try>>> _tryPlayTimes;
};

}  // namespace minnow
