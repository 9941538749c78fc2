/*
 * Waits for analytics, chooses the menu or the tutorial scene by the saved progress, and changes
 * to it after the title delay.
 */
#include "flow/startup/Loading.h"

#include "core/modules/Modules.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "flow/levels/progress/LevelConfig.h"
#include "flow/levels/progress/LevelManager.h"
#include "services/analytics/IAnalytics.h"

namespace minnow {
namespace {

constexpr float kTitleSeconds = 1;

}  // namespace

void Loading::Describe(Fields<Loading>& fields) {
    fields.Data("_menuScene", &Loading::_menuScene);
    fields.Data("_tutorialLevel", &Loading::_tutorialLevel);
}

IAnalytics& Loading::analytics() const {
    return *Modules::Get<IAnalytics>();
}

void Loading::OnCreate() {
    if (analytics().isLoaded()) {
        Load();
    } else {
        // `Once` keeps a repeated signal from starting a second scene change.
        analytics().loaded.Once(this, &Loading::Load);
    }
}

void Loading::Load() {
    LogInfo("Load");
    const Ref<SceneConfig> target =
        LevelManager::tutorialCompleted().value() ? _menuScene : _tutorialLevel->sceneConfig;
    // The target is settled before the delay and captured by value, so the lambda keeps its own
    // reference until it runs.
    DelayedCall(this, kTitleSeconds,
                [target] { SceneLoadManager::instance()->ChangeScene(target->sceneName); });
}

}  // namespace minnow
