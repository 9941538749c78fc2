#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Makes the size module on its object grow with the player's level.
class PlayerLevelSizeModuleProvider final : public Component {
public:
    static void Describe(Fields<PlayerLevelSizeModuleProvider>& fields);

    void Actualize();

private:
    void OnEnable() override;
};

}  // namespace minnow
