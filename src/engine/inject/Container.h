#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace engine {

/// A plain object that wants a last word before the container that made it lets it go.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// Single instances by class, handed to the `Inject` fields of whoever it injects. Each scene has one, which
/// falls back on the project's. It is bound in itself.
class Container final : public Referable {
public:
    explicit Container(Ref<Container> parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    /// Binds something that lives elsewhere. Binding a class twice in one container throws.
    void Bind(const std::type_info& type, Referable& instance);
    template <class T>
    void Bind(Ref<T> instance) {
        Bind(typeid(T), dynamic_cast<Referable&>(*instance));
    }

    /// Makes, owns and binds a plain `Referable`. It is injected with the scene, or at once after that.
    template <class T, class... Args>
    T& BindNew(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), ClassOf<T>()));
    }

    /// Empty when nothing is bound.
    template <class T>
    Ref<T> Resolve() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

    /// Fills the fields of every component in the tree, inactive ones too, then calls their methods.
    void Inject(Object& root);

    /// Like `engine::Instantiate`, but the copy is injected before it comes to life.
    Object& Instantiate(const Object& original, Ref<Transform> parent = nullptr);
    template <std::derived_from<Component> T>
    T& Instantiate(const T& original, Ref<Transform> parent = nullptr) {
        return static_cast<T&>(CounterpartIn(Instantiate(original.object(), parent), original));
    }

    /// Runs the installers among `components`, then injects what they made and all of `components`.
    void Install(const std::vector<Ref<Component>>& components);
    /// Tells what the container made that it is about to go, the newest first.
    void Dispose();

private:
    struct Target {
        Ref<Referable> instance;
        const ClassInfo* info;
    };

    Referable& Adopt(std::unique_ptr<Referable> instance, const ClassInfo& info);
    Referable* Find(const std::type_info& type) const;
    void Inject(const std::vector<Target>& targets) const;

    Ref<Container> _parent;
    std::unordered_map<std::type_index, Ref<Referable>> _bindings;
    std::vector<std::unique_ptr<Referable>> _owned;
    std::vector<Target> _awaitingInjection;
    bool _installed = false;
};

}  // namespace engine
