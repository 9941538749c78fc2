#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/base/Color.h"
#include "gameplay/combat/DamageInfo.h"

namespace engine {
class Sprite;
}

namespace minnow {

class MessagePresenter;

/// Writes the damage of each bite over the bitten fish.
class PlayerDamagePresenter final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<PlayerDamagePresenter>& fields);

private:
    void OnEnable() override;
    void OnDamage(const DamageInfo& bite);

    Ref<MessagePresenter> _messagePresenter;
    Ref<Sprite> _critIcon;  // beside every number, critical or not
    Color _critColor;
    float _followDuration = 0.35f;  // seconds of game time
};

}  // namespace minnow
