#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace minnow {

class CallbackList;

/// A handler that can be looked up again: a method, a function, or a lambda that captures nothing. Two
/// closures of one capturing lambda have one type but may hold different captures, so nothing can tell them
/// apart: such a handler is only subscribed, and ends by its handle or with its owner.
template <class Handler>
concept IdentifiableHandler = std::is_member_function_pointer_v<Handler> ||
    std::is_function_v<std::remove_pointer_t<Handler>> || std::is_empty_v<Handler>;

/// Tells handlers apart: the same method, function or lambda expression of the same owner is one handler.
struct HandlerKey {
    Identity owner;
    std::array<std::uintptr_t, 2> function{};

    template <class Handler>
    static HandlerKey Of(Owner owner, const Handler& handler) {
        HandlerKey key{owner.identity()};
        if constexpr (std::is_class_v<Handler>) {
            key.function[0] = reinterpret_cast<std::uintptr_t>(&typeid(Handler));
        } else {
            static_assert(sizeof handler <= sizeof key.function);
            std::memcpy(key.function.data(), &handler, sizeof handler);
        }
        return key;
    }

    bool operator==(const HandlerKey&) const = default;
};

/// One subscription as its signal keeps it. Subscribers reach it through an `ISignalCallback`.
struct SignalCallback {
    using Conditions = std::vector<std::function<bool()>>;

    explicit SignalCallback(const HandlerKey& key);
    virtual ~SignalCallback();

    /// Whether its signal holds it and somebody is still there to hear.
    bool active() const { return listed && key.owner.alive() && link.alive(); }

    HandlerKey key;
    Identity link;  // a second life that it ends with; the owner's unless linked
    std::weak_ptr<CallbackList> list;
    bool listed = false;
    int priority = 0;
    int countdown = -1;  // calls left; negative is unlimited
    Conditions when;
    Conditions offWhenEarly;
    Conditions offWhenLate;
};

}  // namespace minnow
