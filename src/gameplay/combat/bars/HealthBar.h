#pragma once

#include "gameplay/combat/bars/HealthBarBase.h"

namespace minnow {

/// The bar of a module that content names, or that is handed to it later.
class HealthBar final : public HealthBarBase {
public:
    static void Describe(Fields<HealthBar>& fields);

    Ref<HealthModule> health() const override { return _healthModule; }
    void SetHealth(HealthModule& module);

private:
    Ref<HealthModule> _healthModule;
};

}  // namespace minnow
