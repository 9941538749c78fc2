#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/base/Color.h"
#include "engine/scene/Transform.h"

namespace minnow {

/// Writes the health lost or gained beside the bar on its object.
class HealthBarChangeText final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<HealthBarChangeText>& fields);

private:
    void OnEnable() override;
    void Show(char sign, float amount, Color color);

    Color _healColor;
    Color _damageColor;
    Ref<Transform> _spawnTarget;
    Vector2 _maxDelta;  // how far from there a number may appear
};

}  // namespace minnow
