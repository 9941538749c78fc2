#pragma once

#include "core/providers/ValueProvider.h"
#include "services/levelled/Upgrade.h"

namespace minnow {

/// Provides the value of a permanent upgrade at the player's level of it.
class UpgradeLevelProvider final : public FloatValueProvider {
public:
    static void Describe(Fields<UpgradeLevelProvider>& fields);

    float value() const override;

private:
    Ref<Upgrade> _upgrade;
};

/// Provides the same value, rounded up to a whole number.
class UpgradeValueProvider final : public IntValueProvider {
public:
    static void Describe(Fields<UpgradeValueProvider>& fields);

    int value() const override;

private:
    Ref<Upgrade> _upgrade;
};

}  // namespace minnow
