#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Referable;

/// Thrown when an empty `Ref`, or one whose target is gone, is followed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one `Referable` for ever: a slot, and which of that slot's tenants is meant.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 names nothing

    bool alive() const { return slots[slot].generation == generation; }
    /// Null once it is gone.
    Referable* target() const { return alive() ? slots[slot].tenant : nullptr; }
    bool operator==(const Identity&) const = default;

    struct Slot {
        Referable* tenant;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    static Slot* slots;
};

/// The base of whatever a `Ref` can point at, and of whatever can own a subscription, tween or routine.
/// A copy is another thing: references to the original do not follow it.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    Identity identity() const { return _identity; }
    /// What this is and where, for error messages.
    virtual std::string location() const;

protected:
    /// Turns every reference to this false ahead of its destruction.
    void Retire();

private:
    Identity _identity;
};

/// The identity of something seen through any of its bases, an interface included.
template <class T>
Identity IdentityOf(const T* target) {
    if constexpr (std::is_base_of_v<Referable, T>) {
        return target ? target->identity() : Identity{};
    } else {
        const auto* referable = dynamic_cast<const Referable*>(target);
        return referable ? referable->identity() : Identity{};
    }
}

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

/// A pointer that turns false when its target is gone. Following it then throws, and the engine's catch
/// around each callback turns that into a logged error. `T` may be an interface of a `Referable`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _identity(IdentityOf(target)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.get()), _identity(other.identity()) {}

    explicit operator bool() const { return _identity.alive(); }
    T* get() const { return _identity.alive() ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_identity.alive()) [[unlikely]] {
            ThrowDeadReference(typeid(T*), _identity.generation != 0);
        }
        return _target;
    }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    Identity identity() const { return _identity; }

    /// References are equal when they name the same thing, gone or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == other.identity();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    Identity _identity;
};

/// Whom a subscription, tween or routine belongs to. It is dropped when its owner goes. Pass `this`.
class Owner {
public:
    Owner(const Referable& owner) : _identity(owner.identity()) {}
    template <class T>
    Owner(const T* owner) : _identity(IdentityOf(owner)) {}
    template <class T>
    Owner(const Ref<T>& owner) : _identity(owner.identity()) {}

    bool alive() const { return _identity.alive(); }
    Identity identity() const { return _identity; }
    bool operator==(const Owner&) const = default;

private:
    Identity _identity;
};

}  // namespace engine
