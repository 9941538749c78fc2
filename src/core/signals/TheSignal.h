#pragma once

#include <type_traits>

#include "core/signals/ABaseSignal.h"

namespace minnow {

/// An event that calls its subscribers at once, in order of subscription.
///
///     eat.onEat.On(this, &Score::OnEat);             // until Off, or until `this` goes
///     eat.onEat.WhileEnabled(this, &Score::OnEat);   // in OnEnable; ends by itself on disable
///     popup.onHide.Once(this, [this] { Resume(); });
///
/// A subscriber is a pointer, reference or `Ref` to a `Referable`. A handler is one of its methods or any
/// callable, and takes either all of the arguments or none; only an `IdentifiableHandler` can be found again
/// by `single`, `Has` or `Off`. From inside a handler anything is allowed, destroying the signal included. A
/// handler's exception ends the dispatch and reaches the dispatcher.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    template <class Subscriber, class Handler>
    ISignalCallback On(Subscriber&& owner, Handler handler) {
        const HandlerKey key = HandlerKey::Of(owner, handler);
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto* target = TargetOf(owner, handler);
            return Add(new MethodListener<decltype(target), Handler>(key, target, handler));
        } else {
            return Add(new CallableListener<Handler>(key, std::move(handler)));
        }
    }

    /// With `single`, a handler that is already subscribed is left as it is.
    template <class Subscriber, IdentifiableHandler Handler>
    ISignalCallback On(Subscriber&& owner, Handler handler, bool single) {
        if (ISignalCallback existing = single ? Get(HandlerKey::Of(owner, handler)) : ISignalCallback()) {
            return existing;
        }
        return On(owner, std::move(handler));
    }

    template <class Subscriber, IdentifiableHandler Handler>
    ISignalCallback On(bool isOn, Subscriber&& owner, Handler handler, bool single = false) {
        return isOn ? On(owner, std::move(handler), single) : Off(owner, handler);
    }

    /// Subscribes for the next dispatch only.
    template <class Subscriber, class Handler>
    ISignalCallback Once(Subscriber&& owner, Handler handler) {
        return On(owner, std::move(handler)).Countdown(1);
    }

    template <class Subscriber, IdentifiableHandler Handler>
    ISignalCallback Once(Subscriber&& owner, Handler handler, bool single) {
        if (ISignalCallback existing = single ? Get(HandlerKey::Of(owner, handler)) : ISignalCallback()) {
            return existing;
        }
        return Once(owner, std::move(handler));
    }

    template <class Subscriber, IdentifiableHandler Handler>
    ISignalCallback Once(bool isOn, Subscriber&& owner, Handler handler, bool single = false) {
        return isOn ? Once(owner, std::move(handler), single) : Off(owner, handler);
    }

    /// Subscribes an enabled component until it is next disabled.
    template <class Subscriber, class Handler>
    ISignalCallback WhileEnabled(Subscriber* component, Handler handler) {
        return On(component, std::move(handler)).Link(component->whileEnabled());
    }

    void Dispatch(Args... args) {
        auto call = [&](SignalCallback& callback) { static_cast<Listener&>(callback).Call(args...); };
        using Call = decltype(call);
        DispatchInternal(
            {[](SignalCallback& callback, void* bound) { (*static_cast<Call*>(bound))(callback); }, &call});
    }

protected:
    ASignal() = default;

private:
    struct Listener : SignalCallback {
        using SignalCallback::SignalCallback;
        virtual void Call(const Args&... args) = 0;
    };

    template <class Target, class Method>
    struct MethodListener final : Listener {
        MethodListener(const HandlerKey& key, Target target, Method method)
            : Listener(key), target(target), method(method) {}

        void Call([[maybe_unused]] const Args&... args) override {
            if constexpr (requires { (target->*method)(); }) {
                (target->*method)();
            } else {
                (target->*method)(args...);
            }
        }

        Target target;
        Method method;
    };

    template <class Callable>
    struct CallableListener final : Listener {
        CallableListener(const HandlerKey& key, Callable callable)
            : Listener(key), callable(std::move(callable)) {}

        void Call([[maybe_unused]] const Args&... args) override {
            if constexpr (requires { callable(); }) {
                callable();
            } else {
                callable(args...);
            }
        }

        Callable callable;
    };

    template <class Subscriber, class Signature, class Class>
    static Class* TargetOf(Subscriber& owner, Signature Class::*) {
        if constexpr (std::is_base_of_v<Class, Subscriber>) {
            return &owner;
        } else {
            return &*owner;
        }
    }
};

/// The signal that a class exposes as a public member: `TheSignal<> onDie`, `TheSignal<float> onDamage`.
template <class... Args>
class TheSignal final : public ASignal<Args...> {};

}  // namespace minnow
