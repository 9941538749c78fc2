#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class LevelCondition;

/// Starts the scene again when the button beside it is clicked. It goes away once the level is won: the next
/// level is selected by then, and would be credited with this scene's next win.
class RestartLevelButton final : public Component {
public:
    static void Describe(Fields<RestartLevelButton>& fields);

    void Restart();

private:
    void OnEnable() override;
    bool isWon() const;
    void Withdraw() { object().SetActive(false); }

    Ref<LevelCondition> _levelCondition;  // empty in a scene that cannot be won
};

}  // namespace minnow
