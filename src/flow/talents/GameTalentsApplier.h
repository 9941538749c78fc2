#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

class TalentsManager;

/// Gives the player, as a level starts, the effect of each talent once for each of its stars.
class GameTalentsApplier final : public Component {
public:
    static void Describe(Fields<GameTalentsApplier>& fields);

private:
    void OnCreate() override;

    Ref<TalentsManager> _talentsManager;
};

}  // namespace minnow
