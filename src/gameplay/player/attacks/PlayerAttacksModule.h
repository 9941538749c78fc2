#pragma once

#include "core/modules/IModule.h"
#include "gameplay/player/attacks/PlayerAttack.h"

namespace minnow {

/// The attacks that the player can gain beside its bite.
class PlayerAttacksModule final : public Component, public ILocalModule {
public:
    static void Describe(Fields<PlayerAttacksModule>& fields);

    /// Switches on the first attack of that id, if there is one.
    void Enable(std::string_view id);

private:
    std::vector<Ref<PlayerAttack>> _attacks;
};

}  // namespace minnow
