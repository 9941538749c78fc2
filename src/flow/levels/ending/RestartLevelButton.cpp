/*
 * Reloads the current scene on a click for as long as the level is not won. The win is watched in
 * two ways: OnEnable checks for one that has already happened, and a subscription catches one that
 * comes later.
 */
#include "flow/levels/ending/RestartLevelButton.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "flow/levels/ending/LevelCondition.h"

namespace minnow {

void RestartLevelButton::Describe(Fields<RestartLevelButton>& fields) {
    fields.Bind(&RestartLevelButton::_levelCondition);
    fields.Requires<Button>();
}

void RestartLevelButton::OnEnable() {
    // A win from before this enable will not be announced again, so it has to be looked up here.
    if (isWon()) {
        Withdraw();
        return;
    }
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [this] { Restart(); });
    if (_levelCondition) {
        _levelCondition->onComplete.WhileEnabled(this, &RestartLevelButton::Withdraw);
    }
}

bool RestartLevelButton::isWon() const {
    return _levelCondition && _levelCondition->completed();
}

void RestartLevelButton::Restart() {
    // Restart is public and can be called without the button, so hiding the button would not be
    // enough to stop a reload after the win.
    if (!isWon()) {
        Scenes::current().Reload();
    }
}

}  // namespace minnow
