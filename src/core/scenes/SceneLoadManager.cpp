/*
 * Runs one scene load at a time as a routine: it shows the screen, reads the scene with activation
 * held back, lets it activate, fills the rest of the bar and reports completion. Progress goes out
 * through a signal, which the loading screen follows. The first manager registers itself for the
 * run and is kept across scenes.
 */
#include "core/scenes/SceneLoadManager.h"

#include "core/scenes/LoadingScreen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace minnow {

void SceneLoadManager::Describe(Fields<SceneLoadManager>& fields) {
    fields.Data("_loadingScreen", &SceneLoadManager::_loadingScreen);
    fields.Data("_firstLoadingProgressCap", &SceneLoadManager::_firstLoadingProgressCap).Between(0, 1);
    fields.Data("_secondLoadingDuration", &SceneLoadManager::_secondLoadingDuration).AtLeast(0);
}

void SceneLoadManager::OnCreate() {
    if (instance()) {
        Destroy(object());
        return;
    }
    RunInstance<SceneLoadManager>() = this;
    KeepAcrossScenes(object());
}

void SceneLoadManager::ChangeScene(std::string sceneName) {
    if (!_isLoading) {
        StartRoutine(this, Load(std::move(sceneName)));
    }
}

Routine SceneLoadManager::Load(std::string sceneName) {
    _loadingScreen->Show();
    _isLoading = true;
    onLoadingStart.Dispatch();
    const std::shared_ptr<SceneLoad> load = Scenes::current().LoadAsync(sceneName);
    load->allowActivation = false;

    float progress = 0;
    while (load->progress < SceneLoad::kReady && !load->failed) {
        // With a cap of 0.75, a scene whose load stands at 0.4 reports 0.3.
        progress = load->progress * _firstLoadingProgressCap;
        onLoadingProgressChange.Dispatch(progress);
        co_await NextFrame();
    }
    co_await NextFrame();
    if (load->failed) {
        _isLoading = false;
        _loadingScreen->Hide(false);
        co_return;
    }

    load->allowActivation = true;
    co_await FillBar(progress);
    // Cleared before the signal goes out, because ChangeScene ignores a request while this is set.
    _isLoading = false;
    onLoadingCompleted.Dispatch();
    // A listener may have begun the next load, which needs the screen.
    if (!_isLoading) {
        _loadingScreen->Hide(true);
    }
}

Routine SceneLoadManager::FillBar(float progress) {
    // A duration of zero skips the loop, and no further progress is sent.
    for (float elapsed = 0; elapsed < _secondLoadingDuration;) {
        elapsed += Time::deltaTime();
        // Each step starts from the previous result, so the bar moves faster than linearly. The
        // clamped factor is 1 in the last step, which lands on exactly 1.
        progress = std::lerp(progress, 1.0f, Clamp01(elapsed / _secondLoadingDuration));
        onLoadingProgressChange.Dispatch(progress);
        co_await NextFrame();
    }
}

}  // namespace minnow
