/*
 * Fills a container in passes over its part of the scene, then answers look-ups from the resulting
 * map. Creation registers all modules first, then serves users, then binds fields, and last calls
 * the hook for derived classes. Objects made later go through `Initialize`, and a look-up that
 * misses can search the trees again and register what it finds.
 */
#include "core/modules/MonoModulesContainer.h"

#include "core/modules/ContainerOrder.h"
#include "core/modules/CrossSceneContainer.h"
#include "core/modules/IModuleUser.h"
#include "core/modules/IModulesUser.h"
#include "engine/base/Log.h"

namespace minnow {

template <class TModule>
void MonoModulesContainer<TModule>::Describe(Fields<MonoModulesContainer>& fields) {
    fields.Order(kLocalContainerOrder);
}

template <class TModule>
void MonoModulesContainer<TModule>::OnCreate() {
    const std::vector<Ref<Transform>> tops = parents();
    for (const Ref<Transform>& top : tops) {
        top->object().ForEach([this](Object& scanned) {
            _scope.emplace_back(scanned);
            for (const Ref<TModule>& module : scanned.GetComponents<TModule>()) {
                // `Add` throws on a second module of the same class, so one scan accepts each
                // concrete class once.
                _modules.Add(dynamic_cast<Referable&>(*module));
            }
            CheckGameObject(scanned);
        });
    }
    // Serving is a separate pass because a user may sit earlier in the tree than the module it
    // wants.
    for (const Ref<Transform>& top : tops) {
        ServeUsers(top->object(), true);
    }
    for (const Ref<Object>& scanned : _scope) {
        for (const BindField& field : BindingUtility::GetFieldsToBind(*scanned)) {
            // A run-wide module takes precedence; the container's own map is the fallback.
            if (!CrossSceneContainer::TryToBindField(field)) {
                _modules.TryToBind(field);
            }
        }
    }
    OnInitializeComplete();
}

template <class TModule>
void MonoModulesContainer<TModule>::Initialize(Object& object) {
    for (const Ref<TModule>& module : object.GetComponentsInChildren<TModule>()) {
        auto& added = dynamic_cast<Referable&>(*module);
        // `Set` replaces, so a new object may bring a module of a class already registered, and
        // later look-ups get the newer one. Users served before keep the module they hold.
        _modules.Set(typeid(added), added);
    }
    // Registration comes first, so the object's own fields and users can receive the modules it
    // brought along.
    BindingUtility::BindAllFields(object, _modules);
    ServeUsers(object, false);
    OnInitialize(object);
}

template <class TModule>
std::vector<Ref<Transform>> MonoModulesContainer<TModule>::parents() const {
    return {transform()};
}

template <class TModule>
void* MonoModulesContainer<TModule>::Find(const TypeQuery& query) const {
    return query.cast(_modules.Find(query.type));
}

template <class TModule>
void* MonoModulesContainer<TModule>::Search(const TypeQuery& query) {
    for (const Ref<Transform>& top : parents()) {
        // Inactive objects are searched too. The first match in the order of the tops wins.
        for (const Ref<Component>& candidate : top->template GetComponentsInChildren<Component>(true)) {
            void* module = candidate->CastTo(query);
            if (!module) {
                continue;
            }
            // A match that is not of this container's kind is an error in the request, so it
            // throws instead of searching on.
            if (!candidate.template As<TModule>()) {
                throw std::logic_error(fmt::format("{} was looked up as a module, but is no {}",
                                                   candidate->location(), TypeName<TModule>()));
            }
            // Stored under the requested type, which may be an interface, so the next look-up for
            // that type needs no search.
            _modules.Set(query.type, *candidate);
            return module;
        }
    }
    LogError("Module not found: {}", TypeName(query.type));
    return nullptr;
}

template <class TModule>
void MonoModulesContainer<TModule>::ServeUsers(const Object& root, bool includeInactive) {
    for (const auto& user : root.GetComponentsInChildren<IModulesUser<TModule>>(includeInactive)) {
        user->SetContainer(this);
    }
    for (const auto& user : root.GetComponentsInChildren<IModuleUser<TModule>>(includeInactive)) {
        // A user whose module is absent is not called at all, and keeps what it had.
        if (Referable* module = _modules.Find(user->GetModuleType())) {
            user->SetModule(*module);
        }
    }
}

// The template bodies live in this file, and the header declares these instances `extern`. A new
// module kind needs a line in both places.
template class MonoModulesContainer<ISceneModule>;
template class MonoModulesContainer<ILocalModule>;
template class MonoModulesContainer<ICharacterModule>;

}  // namespace minnow
