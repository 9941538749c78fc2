#pragma once

#include <cstring>

#include "engine/content/Codecs.h"

namespace engine {

class Collider;
class Component;

/// The one table of a class's fields, which drives loading, checking, cloning, binding and injection.
/// A class fills it in `static void Describe(Fields<T>&)`; one that adds nothing inherits its base's.
template <class T>
class Fields {
public:
    explicit Fields(ClassInfo& info) : _info(info) {}

    /// Takes in the table of a base class. A `Describe` that hides its base's starts with this.
    template <class Base>
    void Extends() {
        _info.base = &ClassOf<Base>();
        _info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        _info.order = _info.base->order;
        _info.shorthand = _info.base->shorthand;
    }

    /// A value that content sets and clones inherit: a number, text, vector, colour, enum, `Ref`, described
    /// struct or type that reads itself; or a vector, optional, shared pointer or map by name of those.
    template <class Value, class Class>
    Field& Data(const char* name, Value Class::*member) {
        Field& field = Add<Value>(Field::Role::Data, member);
        field.name = name;
        field.codec = &kCodec<Value>;
        return field;
    }

    /// A reference that the module containers fill with the module of exactly its class.
    template <class Target, class Class>
    void Bind(Ref<Target> Class::*member) {
        AddSocket<Target>(Field::Role::Bind, member);
    }

    /// A reference that the injection container fills. A missing binding is an error unless `Optional`.
    template <class Target, class Class>
    Field& Inject(Ref<Target> Class::*member) {
        return AddSocket<Target>(Field::Role::Inject, member);
    }

    /// A method that the injection container calls once all fields are filled, lower orders first.
    template <class Class>
    void InjectMethod(void (Class::*method)(), int order = 0) {
        _info.injectMethods.push_back({[method](void* self) { (static_cast<T*>(self)->*method)(); }, order});
    }

    /// An invariant, tested once everything is loaded. `complain` says what is wrong, or gives an empty text.
    void Check(std::string (*complain)(const T&)) {
        _info.checks.push_back(
            [complain](const void* self) { return complain(*static_cast<const T*>(self)); });
    }

    void Check(bool (*holds)(const T&), const char* complaint) {
        _info.checks.push_back([holds, complaint](const void* self) {
            return std::string(holds(*static_cast<const T*>(self)) ? "" : complaint);
        });
    }

    /// For a component that cannot work without a `Sibling` on its own object.
    template <class Sibling>
    void Requires() {
        Check([](const T& self) {
            return self.template GetComponent<Sibling>()
                       ? ""
                       : "needs a " + TypeName<Sibling>() + " on its object";
        });
    }

    /// Lets content write this field's value in place of the whole map.
    void Shorthand(const char* name) { _info.shorthand = name; }

    /// The batch in which components of this class come to life, lower first. See `kInjectionOrder`.
    void Order(int order) { _info.order = order; }

private:
    template <class Value>
    Field& Add(Field::Role role, Value T::*member) {
        Field& field = _info.fields.emplace_back();
        field.role = role;
        static_assert(sizeof member <= sizeof field.member);
        std::memcpy(field.member.data(), &member, sizeof member);
        field.locate = [](void* self, const Field::MemberPointer& bytes) -> void* {
            Value T::*stored;
            std::memcpy(&stored, bytes.data(), sizeof stored);
            return &(static_cast<T*>(self)->*stored);
        };
        return field;
    }

    template <class Target>
    Field& AddSocket(Field::Role role, Ref<Target> T::*member) {
        Field& field = Add<Ref<Target>>(role, member);
        field.targetType = &typeid(Target);
        field.assign = [](void* ref, Referable* target) {
            *static_cast<Ref<Target>*>(ref) = dynamic_cast<Target*>(target);
        };
        return field;
    }

    ClassInfo& _info;
};

namespace detail {

template <class T, class Describer>
void RunDescribe(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(fields);
    } else {
        fields.template Extends<Describer>();
    }
}

// A hook that is still `Component`'s own converts to these; an override, public or not, does not.
void Inherited(void (Component::*)());
void InheritedContact(void (Component::*)(Collider&));

template <class T>
consteval std::uint8_t HooksOf() {
    const bool frame = requires {
        Inherited(&T::OnFrame);
    };
    const bool lateFrame = requires {
        Inherited(&T::OnLateFrame);
    };
    const bool physicsStep = requires {
        Inherited(&T::OnPhysicsStep);
    };
    const bool firstFrame = requires {
        Inherited(&T::OnFirstFrame);
    };
    const bool contact = requires {
        InheritedContact(&T::OnContactEnter), InheritedContact(&T::OnContactExit);
    };
    return !frame << kFrameHook | !lateFrame << kLateFrameHook | !physicsStep << kPhysicsStepHook |
           !firstFrame << kFirstFrameHook | !contact << kContactHook;
}

template <class T>
void FillClassInfo(ClassInfo& info) {
    if constexpr (std::is_base_of_v<Referable, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> Referable* { return new T(); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        info.hooks = HooksOf<T>();
    }
    if constexpr (Described<T>) {
        Fields<T> fields(info);
        RunDescribe(fields, &T::Describe);
    }
}

/// Makes a `ClassInfo` that lives as long as the program.
const ClassInfo& NewClassInfo(const std::type_info& type, void (*fill)(ClassInfo&));

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo& info = detail::NewClassInfo(typeid(T), &detail::FillClassInfo<T>);
    return info;
}

}  // namespace engine
