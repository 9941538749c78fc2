/*
 * Sends a click on the neighbouring button to the load manager as a scene request.
 */
#include "core/scenes/SceneChangeButton.h"

#include "core/scenes/SceneLoadManager.h"
#include "engine/ui/Button.h"

namespace minnow {

void SceneChangeButton::Describe(Fields<SceneChangeButton>& fields) {
    fields.Requires<Button>();
    fields.Data("_sceneName", &SceneChangeButton::_sceneName).NamesScene();
    fields.Shorthand("_sceneName");
}

void SceneChangeButton::OnEnable() {
    // The manager is looked up at each click, not when the button is enabled.
    GetComponent<Button>()->onClick.AddListener(
        whileEnabled(), [this] { SceneLoadManager::instance()->ChangeScene(_sceneName); });
}

}  // namespace minnow
