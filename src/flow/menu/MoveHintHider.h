#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Fades the hint on its object away when the player first steers.
class MoveHintHider final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<MoveHintHider>& fields);

private:
    void OnEnable() override;
    void FadeAway();
};

}  // namespace minnow
