#pragma once

#include <typeinfo>

#include "core/modules/IModuleContainer.h"

namespace minnow {

/// A component that is handed the container above it. Derive from one kind below, and then:
///
///     modules().GetModule<PlayerEatModule>()->onEat.On(this, &LifeStealModule::OnEat);
template <class TModule>
class IModulesUser {
public:
    virtual const std::type_info& GetContainerType() const = 0;
    void SetContainer(Ref<IModuleContainer<TModule>> container) { _modules = container; }

    bool hasModules() const { return static_cast<bool>(_modules); }
    /// Throws while no container has served this component.
    IModuleContainer<TModule>& modules() const { return *_modules; }

protected:
    ~IModulesUser() = default;

private:
    Ref<IModuleContainer<TModule>> _modules;
};

/// Uses the scene's modules.
class ISceneModulesUser : public IModulesUser<ISceneModule> {
public:
    const std::type_info& GetContainerType() const override;
};

/// Uses the modules of its own fish.
class ILocalContainerUser : public IModulesUser<ILocalModule> {
public:
    const std::type_info& GetContainerType() const override;
};

/// Belongs to a character container, and uses its fish's local modules.
class ICharacterModulesUser : public IModulesUser<ILocalModule> {
public:
    const std::type_info& GetContainerType() const override;
};

}  // namespace minnow
