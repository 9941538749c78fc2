/*
 * Checks that no two talents share a save key, by collecting the ids in a set until one is already
 * there.
 */
#include "flow/talents/TalentsCollection.h"

#include <set>

#include "engine/scene/Object.h"

namespace minnow {

void TalentsCollection::Describe(Fields<TalentsCollection>& fields) {
    fields.Data("configs", &TalentsCollection::configs);
    fields.Check([](const TalentsCollection& talents) { return talents.HasDistinctIds(); },
                 "two talents have the same upgradeConfig, and would share their stars");
}

bool TalentsCollection::HasDistinctIds() const {
    std::set<std::string> ids;
    // `second` is false for an id seen before. An empty list passes.
    return std::ranges::all_of(
        configs, [&](const Ref<TalentConfig>& config) { return ids.insert(config->id()).second; });
}

}  // namespace minnow
