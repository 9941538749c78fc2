#pragma once

#include "core/modules/IModulesUser.h"
#include "services/modules/SizeModule.h"

namespace minnow {

/// Keeps a model in proportion to the player, easing into each new size.
class PlayerLevelScaleSizeModule final : public SizeModule, public ISceneModulesUser {
public:
    static void Describe(Fields<PlayerLevelScaleSizeModule>& fields);

private:
    void InitStartSize() override;
    void UpdateSize() override;

    Ref<Transform> _scaleModel;
    float _playerScaleMultiplier = 0.75f;
};

}  // namespace minnow
