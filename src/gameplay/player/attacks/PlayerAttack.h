#pragma once

#include "core/configs/IdConfig.h"
#include "engine/scene/Object.h"

namespace minnow {

/// An attack that the player carries switched off, until an upgrade switches it on for good.
class PlayerAttack : public Component {
public:
    static void Describe(Fields<PlayerAttack>& fields) { fields.Data("_config", &PlayerAttack::_config); }

    const std::string& id() const { return _config->id; }
    bool attackEnabled() const { return _attackEnabled; }

    void Enable() {
        if (!std::exchange(_attackEnabled, true)) {
            OnAttackEnable();
        }
    }

protected:
    virtual void OnAttackEnable() {}

private:
    Ref<IdConfig> _config;
    bool _attackEnabled = false;
};

}  // namespace minnow
