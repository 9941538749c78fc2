#pragma once

#include "core/lifetime/RunInstance.h"
#include "core/modules/ISceneInitializer.h"
#include "core/modules/MonoModulesContainer.h"

namespace minnow {

/// The modules of the whole scene. It also runs the scene's initializers, by order and then by place.
class SceneModulesContainer final : public MonoModulesContainer<ISceneModule> {
public:
    static void Describe(Fields<SceneModulesContainer>& fields);

    /// Set from just before the initializers run until the scene ends.
    static Ref<SceneModulesContainer> instance() { return RunInstance<SceneModulesContainer>(); }

    /// Throws while there is no `instance`.
    template <class T>
    static Ref<T> GetModuleStatic() {
        return instance()->GetModule<T>();
    }

private:
    std::vector<Ref<Transform>> parents() const override;
    void CheckGameObject(Object& scanned) override;
    void OnInitializeComplete() override;
    void OnInitialize(Object& added) override;
    void OnDestroy() override;

    std::vector<Ref<ISceneInitializer>> _initializers;
};

}  // namespace minnow
