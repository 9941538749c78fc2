#pragma once

#include "core/modules/IModule.h"
#include "core/values/ModifiedValue.h"
#include "engine/scene/Component.h"

namespace minnow {

/// What the stage does to every fish of the scene. Each fish runs its own figures through these.
class EntitiesWorldBuffs final : public Component, public ISceneModule {
public:
    ModifiedValue<float> speedModifier;
    ModifiedValue<float> triggerRangeModifier;
    ModifiedValue<float> prepareModifier;  // wind-ups
    ModifiedValue<float> cooldownModifier;
};

}  // namespace minnow
