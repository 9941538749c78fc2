#pragma once

#include <map>
#include <string>

#include "core/lifetime/RunInstance.h"
#include "engine/inject/Installer.h"
#include "services/levelled/UpgradeModel.h"
#include "services/levelled/UpgradesCollection.h"

namespace minnow {

/// Hands out the one model of each permanent upgrade. The first of the run outlives its scene.
class UpgradesController final : public Component {
public:
    static void Describe(Fields<UpgradesController>& fields);

    static Ref<UpgradesController> instance() { return RunInstance<UpgradesController>(); }
    std::vector<Ref<Upgrade>> upgrades() const { return _collection->upgrades(); }

    /// Throws for an id that the collection does not hold.
    UpgradeModel& GetModel(const std::string& id);
    UpgradeModel& GetModel(const Upgrade& upgrade) { return GetModel(upgrade.id); }
    float GetValue(const std::string& id) { return GetModel(id).value(); }
    float GetValue(const Upgrade& upgrade) { return GetValue(upgrade.id); }

private:
    void OnCreate() override;

    Ref<UpgradesCollection> _collection;
    std::map<std::string, UpgradeModel> _models;
};

/// Makes the run's upgrades controller injectable.
class UpgradesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace minnow
