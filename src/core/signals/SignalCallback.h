#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace minnow {

class CallbackList;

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
