/*
 * Loads the selected level's scene when the button is clicked.
 */
#include "flow/menu/LevelSelectButton.h"

#include "core/scenes/SceneConfig.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "flow/levels/progress/LevelManager.h"

namespace minnow {

void LevelSelectButton::Describe(Fields<LevelSelectButton>& fields) {
    fields.Requires<Button>();
}

void LevelSelectButton::OnEnable() {
    // The listener is tied to the enabled period, as OnEnable adds one each time it runs.
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [] { Play(); });
}

void LevelSelectButton::Play() {
    SceneLoadManager& loader = *SceneLoadManager::instance();
    // A second click during loading is ignored, so it can't start another scene change.
    if (!loader.isLoading()) {
        loader.ChangeScene(
            LevelManager::instance()->GetAndSelectCurrentLevel().levelConfig->sceneConfig->sceneName);
    }
}

}  // namespace minnow
