/*
 * Builds the full list of upgrades as a new vector on each call, so a caller may change its copy
 * freely.
 */
#include "services/levelled/UpgradesCollection.h"

#include <algorithm>
#include <iterator>

#include "engine/content/Fields.h"

namespace minnow {

void UpgradesCollection::Describe(Fields<UpgradesCollection>& fields) {
    fields.Data("_upgrades", &UpgradesCollection::_upgrades);
    fields.Data("_subCollections", &UpgradesCollection::_subCollections);
}

std::vector<Ref<Upgrade>> UpgradesCollection::upgrades() const {
    std::vector<Ref<Upgrade>> all = _upgrades;
    for (const Ref<UpgradesSubCollection>& subCollection : _subCollections) {
        // Duplicates are kept; the controller takes the first match for an id, so an upgrade
        // listed directly goes before one from here.
        std::ranges::copy(subCollection->GetUpgrades(), std::back_inserter(all));
    }
    return all;
}

}  // namespace minnow
