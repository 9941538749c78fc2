#pragma once

#include <string>

namespace minnow {

class SignalHub;

/// What a `SignalHub` needs to know of a signal.
class ISignal {
public:
    virtual ~ISignal() = default;

    virtual SignalHub* hub() const = 0;
    /// Allowed once.
    virtual void setHub(SignalHub& hub) = 0;
    virtual bool dispatchToParent() const = 0;
    virtual void setDispatchToParent(bool value) = 0;
    /// The full name of the signal's class, by which hubs match their signals.
    virtual const std::string& hash() const = 0;
};

}  // namespace minnow
