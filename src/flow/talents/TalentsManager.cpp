/*
 * Builds a model for each talent of the collection, passes their upgrade signals on as one, and
 * finds a model by its talent.
 */
#include "flow/talents/TalentsManager.h"

#include "engine/scene/Object.h"
#include "flow/talents/TalentsCollection.h"

namespace minnow {

void TalentsManager::Describe(Fields<TalentsManager>& fields) {
    fields.Data("_collection", &TalentsManager::_collection);
}

void TalentsManager::Initialize() {
    for (const Ref<TalentConfig>& config : _collection->configs) {
        _models.emplace_back(*config).onUpgrade.On(this, [this] { onAnyUpgrade.Dispatch(); });
    }
}

Ref<TalentModel> TalentsManager::GetModel(const TalentConfig& config) {
    // Compares ids, not objects, so the first model with the same key is found.
    const auto found = std::ranges::find(_models, config.id(), &TalentModel::id);
    return found != _models.end() ? &*found : nullptr;
}

}  // namespace minnow
