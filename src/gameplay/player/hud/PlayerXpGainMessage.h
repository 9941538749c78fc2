#pragma once

#include "core/modules/IModulesUser.h"

namespace minnow {

/// Writes the experience of each meal where the player swallowed it.
class PlayerXpGainMessage final : public Component, public ISceneModulesUser {
private:
    void OnEnable() override;
    void OnXpClaim(int xp);
};

}  // namespace minnow
