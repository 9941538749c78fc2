#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class UiEffect;
class UiEffectReplica;
}  // namespace engine

namespace minnow {

class CustomImageEffectTweener;

/// Marks an image that an `ImageEffectPlayer` drives.
class ImageEffectUser final : public Component {};

/// Mirrors one effect at a time onto all the marked images beneath an object.
class ImageEffectPlayer final : public Component {
public:
    static void Describe(Fields<ImageEffectPlayer>& fields);

    void UseEffect(UiEffect& effect);
    void PlayerEffect(UiEffect& effect, CustomImageEffectTweener& tweener);

private:
    void OnCreate() override;
    void OnEnable() override { UseEffect(*_effect); }

    Ref<UiEffect> _effect;  // the one to begin with
    Ref<Transform> _effectUsersParent;

    std::vector<Ref<UiEffectReplica>> _replicas;
};

}  // namespace minnow
