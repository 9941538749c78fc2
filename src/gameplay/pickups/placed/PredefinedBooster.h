#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/pickups/BoosterItem.h"

namespace minnow {

/// A pick-up that is placed in the scene. It is armed anew, after a delay, each time it is switched on.
class PredefinedBooster : public BoosterItem, public ISceneModulesUser {
public:
    static void Describe(Fields<PredefinedBooster>& fields);

    void Activate();
    virtual Executor GetExecutor() = 0;

protected:
    /// When it has been armed.
    virtual void OnInitialize() {}

private:
    void OnEnable() final;
    void OnDisable() final;

    float _acivateDelay = 0;  // seconds
    Ref<BoosterGraphics> _boosterGraphics;
};

}  // namespace minnow
