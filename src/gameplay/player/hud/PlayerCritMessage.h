#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/base/Color.h"

namespace minnow {

/// Calls out each critical bite.
class PlayerCritMessage final : public Component, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerCritMessage>& fields);

private:
    void OnEnable() override;
    void OnCrit();

    Color _color;
    float _duration = 1;  // seconds of game time
};

}  // namespace minnow
