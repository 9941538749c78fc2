#pragma once

#include <typeinfo>

#include "core/modules/IModule.h"
#include "engine/base/Ref.h"

namespace minnow {

/// A component that wants one module from a container of `TKind` modules, as that container sees it.
template <class TKind>
class IModuleUser {
public:
    virtual const std::type_info& GetModuleType() const = 0;
    virtual void SetModule(Referable& module) = 0;

protected:
    ~IModuleUser() = default;
};

/// Holds the one module that its container hands it. Derive through one of the names below.
template <class TKind, class TModule>
class SingleModuleUser : public IModuleUser<TKind> {
public:
    /// The module; empty when the container has none of exactly that class.
    Ref<TModule> upgradeManager() const { return _module; }
    void setUpgradeManager(Ref<TModule> module) { _module = module; }

private:
    const std::type_info& GetModuleType() const final { return typeid(TModule); }
    void SetModule(Referable& module) final { _module = &dynamic_cast<TModule&>(module); }

    Ref<TModule> _module;
};

template <class TModule>
using ISceneSingleModuleUser = SingleModuleUser<ISceneModule, TModule>;
template <class TModule>
using ILocalModuleUser = SingleModuleUser<ILocalModule, TModule>;
template <class TModule>
using ICharacterSingleModuleUser = SingleModuleUser<ICharacterModule, TModule>;

}  // namespace minnow
