#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace minnow {

struct SignalCallback;

/// The handle of one subscription. Dropping it changes nothing, and it may outlive its signal.
/// An empty handle can only be tested and switched off.
class ISignalCallback {
public:
    ISignalCallback() = default;
    explicit ISignalCallback(std::shared_ptr<SignalCallback> callback) : _callback(std::move(callback)) {}

    explicit operator bool() const { return _callback != nullptr; }
    bool operator==(const ISignalCallback&) const = default;

    int priority() const;
    /// Calls left; negative is unlimited.
    int countdown() const;
    bool IsAddedToSignal() const;

    /// Subscribes again, with the same priority, countdown and conditions. Throws if still subscribed.
    ISignalCallback On() const;
    /// Subscribes again for one call.
    ISignalCallback Once() const;
    void Off() const;

    /// Calls the handler only while every such condition holds.
    ISignalCallback When(std::function<bool()> predicate) const;
    /// Unsubscribes once every such condition holds, tested after the handler's turn if `late`, else before.
    ISignalCallback OffWhen(std::function<bool()> predicate, bool late = true) const;
    /// Higher priorities are called first.
    ISignalCallback Priority(int value) const;
    ISignalCallback Countdown(int value) const;
    /// Ends the subscription when `link` goes, as well as when its owner does.
    ISignalCallback Link(Owner link) const;

private:
    SignalCallback& callback() const;

    std::shared_ptr<SignalCallback> _callback;
};

}  // namespace minnow
