/*
 * Times one try at a level and saves the result when the try ends. OnFrame adds up the time while
 * nothing blocks play, and OnComplete files the total with the level's name. Winning and dying
 * both lead to OnComplete, so the saved list doesn't tell them apart.
 */
#include "flow/levels/progress/PlayTimeRecorder.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/progress/LevelManager.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "services/pause/PauseManager.h"

namespace minnow {

void PlayTimeRecorder::Describe(Fields<PlayTimeRecorder>& fields) {
    // The tutorial is played with no level selected, and the current level is then the next one.
    fields.Data("_level", &PlayTimeRecorder::_level).Optional();
    fields.Bind(&PlayTimeRecorder::pauseManager);
    fields.Bind(&PlayTimeRecorder::playerView);
    fields.Bind(&PlayTimeRecorder::levelCondition);
}

TheSaveProperty<float>& PlayTimeRecorder::playTime() {
    return _playTimeProperty ? *_playTimeProperty
                             : _playTimeProperty.emplace("PlayTime", SavePaths::appAnalyticsFile, 0.0f);
}

TheSaveProperty<std::vector<PlayTimeRecorder::Try>>& PlayTimeRecorder::tryPlayTimes() {
    return _tryPlayTimes ? *_tryPlayTimes : _tryPlayTimes.emplace("Tries", SavePaths::appAnalyticsFile);
}

void PlayTimeRecorder::OnCreate() {
    // Prints "True" when there is no pause manager.
    LogInfo("[PlayeTime] {}", pauseManager ? "False" : "True");
    levelCondition->onComplete.Once(this, &PlayTimeRecorder::OnComplete);
    playerView->healthModule().onDie.Once(this, &PlayTimeRecorder::OnComplete);
}

void PlayTimeRecorder::OnFrame() {
    // Without a pause manager every frame counts.
    if (!pauseManager || !pauseManager->pauseBlocker.isBlocked()) {
        _totalPlayedTime += Time::deltaTime();
    }
}

void PlayTimeRecorder::OnComplete() {
    // Asking for the current config selects nothing, so recording a tutorial try leaves the
    // selection as it was.
    const Ref<LevelConfig> played = _level ? _level : LevelManager::instance()->GetCurrentLevelConfig();
    const Try ended{played->name(), _totalPlayedTime};
    tryPlayTimes().Change([&](auto& tries) {
        tries.push_back(ended);
        // The test keeps the subtraction within the list, which has to hold more than kTriesKept
        // entries. At 201 it drops just the oldest one.
        if (tries.size() > kTriesKept) {
            tries.erase(tries.begin(), tries.end() - kTriesKept);
        }
    });
}

}  // namespace minnow
