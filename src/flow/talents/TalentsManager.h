#pragma once

#include <list>

#include "core/modules/IModule.h"
#include "core/modules/ISceneInitializer.h"
#include "engine/scene/Component.h"
#include "flow/talents/TalentModel.h"

namespace minnow {

class TalentsCollection;

/// Gives a scene the player's talents.
class TalentsManager final : public Component, public ISceneModule, public ISceneInitializer {
public:
    static void Describe(Fields<TalentsManager>& fields);

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    /// In the order of the collection.
    std::list<TalentModel>& models() { return _models; }
    /// Whether any talent can take another star.
    bool hasRoom() const { return std::ranges::any_of(_models, &TalentModel::hasRoom); }

    /// Empty for a talent that is not in the collection.
    Ref<TalentModel> GetModel(const TalentConfig& config);
    void UpgradeTalent(const TalentConfig& config) { GetModel(config)->Upgrade(); }

    TheSignal<> onAnyUpgrade;

private:
    Ref<TalentsCollection> _collection;

    std::list<TalentModel> _models;  // a list, since a model never moves
};

}  // namespace minnow
