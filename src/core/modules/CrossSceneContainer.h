#pragma once

#include "core/lifetime/RunInstance.h"
#include "core/modules/BindingUtility.h"
#include "core/modules/IModule.h"

namespace minnow {

/// Holds the modules that last the whole run: those on its own object, and those that its installers give.
class CrossSceneContainer final : public Component {
public:
    static void Describe(Fields<CrossSceneContainer>& fields);

    /// Empty in a run that has none, where binding and look-ups simply find no cross-scene module.
    static Ref<CrossSceneContainer> instance() { return RunInstance<CrossSceneContainer>(); }
    /// Fills the field if the run has a module of exactly its class, and says whether it has.
    static bool TryToBindField(const BindField& field);

    /// Registers under the module's concrete class. Throws when that class is taken.
    void Add(ICrossSceneModule& module);

    template <class T>
    Ref<T> TryGetModule() const {
        return modules.Find<T>();
    }

    /// Throws when there is none.
    template <class T>
    T& GetModule() const {
        return *TryGetModule<T>();
    }

    ModuleMap modules;

private:
    void OnCreate() override;
};

}  // namespace minnow
