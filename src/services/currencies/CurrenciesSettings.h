#pragma once

#include "core/configs/Settings.h"
#include "engine/content/Fields.h"

namespace minnow {

/// How much energy the player can hold, and how fast it comes back.
class CurrenciesSettings final : public Settings<CurrenciesSettings> {
public:
    static void Describe(Fields<CurrenciesSettings>& fields) {
        fields.Data("energyMaxAmount", &CurrenciesSettings::energyMaxAmount).AtLeast(0);
        fields.Data("energyRespawnInterval", &CurrenciesSettings::energyRespawnInterval).Above(0);
    }

    int energyMaxAmount = 0;
    int energyRespawnInterval = 0;  // seconds a point
};

}  // namespace minnow
