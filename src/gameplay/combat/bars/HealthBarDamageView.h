#pragma once

#include "core/pools/MonoPool.h"
#include "gameplay/combat/bars/HealthBarDamageItem.h"

namespace minnow {

class HealthBarBase;

/// Floats the health lost or gained away from a bar.
class HealthBarDamageView final : public Component {
public:
    static void Describe(Fields<HealthBarDamageView>& fields);

    void ShowText(std::string text);

private:
    void OnCreate() override { _itemsPool.Initialize(); }
    void OnEnable() override;
    void ShowChange(char sign, float amount);

    Ref<HealthBarBase> _healthBar;
    Vector2 _xSpawnRange;
    Vector3 _moveOffset;  // where a number ends up
    MonoPool<HealthBarDamageItem> _itemsPool;
    float _lifeTime = 0.65f;  // seconds from fully shown to gone
};

}  // namespace minnow
