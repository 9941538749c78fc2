#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Plays the particle system beside it each time it is enabled.
class OnEnablePlayParticle final : public Component {
public:
    static void Describe(Fields<OnEnablePlayParticle>& fields);

private:
    void OnEnable() override;
};

}  // namespace minnow
