#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Guard.h"

namespace engine {

/// Something that the engine tells game code: a click, a tap. A listener that throws does not stop the rest,
/// and any of them may add or remove listeners, or destroy the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { RemoveAllListeners(); }

    void AddListener(Owner owner, std::function<void(Args...)> callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner.alive(); });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(T* owner, Method method) {
        AddListener(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of `owner`.
    void RemoveListener(Owner owner) {
        std::erase_if(_listeners,
                      [&](const auto& listener) { return listener->removed = listener->owner == owner; });
    }

    void RemoveAllListeners() {
        std::erase_if(_listeners, [](const auto& listener) { return listener->removed = true; });
    }

    void Invoke(Args... args) const {
        for (const auto& listener : std::vector(_listeners)) {
            if (!listener->removed && listener->owner.alive()) {
                Guarded(listener->owner, [&] { listener->callback(args...); });
            }
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> callback;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
