#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/base/Color.h"
#include "gameplay/combat/DamageInfo.h"
#include "services/messages/MessageViewModel.h"

namespace minnow {

/// Calls out each critical bite, beside the bite's number.
class PlayerCritMessage final : public Component, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerCritMessage>& fields);

private:
    void OnEnable() override;
    void OnCrit();
    void OnBite(const DamageInfo& bite);

    Color _color;
    float _duration = 1;                  // seconds of game time
    float _followDuration = 0.35f;        // seconds of game time, as long as the damage number follows
    Ref<MessageViewModel> _awaitingBite;  // shown for a roll whose bite has not landed yet
};

}  // namespace minnow
