/*
 * Reads the table of rarity chances from content and finds entries in it by rarity.
 */
#include "gameplay/upgrades/UpgradeDropChances.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace minnow {

void UpgradeDropChances::DropChance::Describe(Fields<DropChance>& fields) {
    fields.Data("rarity", &DropChance::rarity).Required();
    fields.Data("chance", &DropChance::chance).Between(0, 1);
}

void UpgradeDropChances::Describe(Fields<UpgradeDropChances>& fields) {
    fields.Data("_chances", &UpgradeDropChances::_chances);
    // GetChange dereferences the result of Find without a test, so a table that lacks a rarity has
    // to be caught here.
    fields.Check(
        [](const UpgradeDropChances& self) {
            return std::ranges::all_of(rarityCheckOrder(), [&](Rarity rarity) { return self.Find(rarity); });
        },
        "needs a chance for each of Fine, Rare and Epic");
}

const UpgradeDropChances::DropChance* UpgradeDropChances::Find(Rarity rarity) const {
    // If a rarity is listed twice, the first entry counts.
    const auto found = std::ranges::find(_chances, rarity, &DropChance::rarity);
    return found == _chances.end() ? nullptr : &*found;
}

}  // namespace minnow
