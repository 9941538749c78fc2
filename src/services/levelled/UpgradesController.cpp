/*
 * Keeps one controller for the run and makes upgrade models on demand, so that all who ask for an
 * id share one model and its signal.
 */
#include "services/levelled/UpgradesController.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/inject/Container.h"

namespace minnow {

void UpgradesController::Describe(Fields<UpgradesController>& fields) {
    // An installer of its own scene may already need the instance.
    fields.Order(kInjectionOrder - 1);
    fields.Data("_collection", &UpgradesController::_collection);
}

void UpgradesController::OnCreate() {
    // A later controller removes its own object, and the first stays with its models.
    if (instance()) {
        Destroy(object());
        return;
    }
    RunInstance<UpgradesController>() = this;
    KeepAcrossScenes(object());
}

UpgradeModel& UpgradesController::GetModel(const std::string& id) {
    if (const auto known = _models.find(id); known != _models.end()) {
        return known->second;
    }
    for (const Ref<Upgrade>& upgrade : upgrades()) {
        if (upgrade->id == id) {
            // Built in place in a map, whose insertions move no elements, so references handed out
            // earlier stay valid.
            return _models.try_emplace(id, *upgrade).first->second;
        }
    }
    throw std::invalid_argument(
        fmt::format("there is no upgrade with the id \"{}\": add it to {}", id, _collection->location()));
}

void UpgradesInstaller::InstallBindings(Container& container) {
    // Binds the instance as it stands now, so the controller's `OnCreate` must have run.
    container.Bind(UpgradesController::instance());
}

}  // namespace minnow
