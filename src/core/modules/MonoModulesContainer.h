#pragma once

#include <vector>

#include "core/modules/IModuleContainer.h"
#include "core/modules/ModuleMap.h"

namespace minnow {

/// The base of every module container.
class MonoInitializer : public Component {};

/// Scans a part of the scene as it comes to life, inactive objects too: registers the modules of its kind,
/// then serves their users and fills the `Bind` fields.
template <class TModule>
class MonoModulesContainer : public MonoInitializer, public IModuleContainer<TModule> {
public:
    static void Describe(Fields<MonoModulesContainer>& fields);

    const std::vector<Ref<Object>>& scope() const final { return _scope; }
    void Initialize(Object& object) final;

protected:
    /// The tops of the trees that are scanned and searched.
    virtual std::vector<Ref<Transform>> parents() const;
    /// For each scanned object, once its modules are registered.
    virtual void CheckGameObject(Object&) {}
    /// After the scan, when every user is served.
    virtual void OnInitializeComplete() {}
    /// At the end of `Initialize`.
    virtual void OnInitialize(Object&) {}

private:
    void OnCreate() final;
    void* Find(const TypeQuery& query) const final;
    void* Search(const TypeQuery& query) final;
    void ServeUsers(const Object& root, bool includeInactive);

    std::vector<Ref<Object>> _scope;
    ModuleMap _modules;
};

extern template class MonoModulesContainer<ISceneModule>;
extern template class MonoModulesContainer<ILocalModule>;
extern template class MonoModulesContainer<ICharacterModule>;

/// The modules of one fish: those in its own tree.
class LocalModulesContainer final : public MonoModulesContainer<ILocalModule> {};

/// The character modules in its own tree.
class CharacterModuleContainer final : public MonoModulesContainer<ICharacterModule> {};

}  // namespace minnow
