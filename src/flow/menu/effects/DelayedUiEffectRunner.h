#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class UiEffectTweener;
}  // namespace engine

namespace minnow {

/// Plays an effect's tweener from its start, a while after each time it is enabled.
class DelayedUiEffectRunner final : public Component {
public:
    static void Describe(Fields<DelayedUiEffectRunner>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiEffectTweener> _tweener;
    float _delay = 0;  // seconds
};

}  // namespace minnow
