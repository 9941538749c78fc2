#pragma once

#include <vector>

#include "engine/content/DataObject.h"
#include "gameplay/upgrades/Rarity.h"

namespace minnow {

/// How often each rarity comes up. The chances are thresholds on one draw, so each includes the rarer ones.
class UpgradeDropChances final : public DataObject {
public:
    struct DropChance {
        static void Describe(Fields<DropChance>& fields);

        Rarity rarity = Rarity::Fine;
        float chance = 0;  // from 0 to 1
    };

    static void Describe(Fields<UpgradeDropChances>& fields);

    static std::vector<Rarity> rarityCheckOrder() { return {Rarity::Epic, Rarity::Rare, Rarity::Fine}; }
    float GetChange(Rarity rarity) const { return Find(rarity)->chance; }

private:
    const DropChance* Find(Rarity rarity) const;

    std::vector<DropChance> _chances;
};

}  // namespace minnow
