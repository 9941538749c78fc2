#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/TheSignal.h"

namespace minnow {

/// One signal of each class, in a tree of hubs along which their dispatches are forwarded.
class SignalHub final : public Referable {
public:
    explicit SignalHub(std::string id) : id(std::move(id)) {}

    SignalHub* parent() const { return _parent; }
    const std::vector<std::unique_ptr<SignalHub>>& subs() const { return _subs; }
    SignalHub& CreateSub(std::string subId);

    /// The hub's signal of this class, made on first use.
    template <std::derived_from<ABaseSignal> Signal>
    Signal& Get() {
        ABaseSignal* signal = Find(typeid(Signal));
        return static_cast<Signal&>(signal ? *signal : Bind(std::make_unique<Signal>()));
    }

    /// Does nothing unless such a signal is here, takes these arguments and does not dispatch to its parent.
    template <class... Args>
    void DispatchToHash(std::string_view signalHash, Args... args) {
        if (auto* signal = dynamic_cast<ASignal<Args...>*>(GetReceiver(signalHash))) {
            signal->Dispatch(args...);
        }
    }

    template <class Subscriber, class Handler>
    void OnToHash(std::string_view signalHash, Subscriber&& owner, Handler handler) {
        if (ASignal<>* signal = GetPlainSignal(signalHash)) {
            signal->On(owner, std::move(handler));
        }
    }

    template <class Subscriber, class Handler>
    void OnceToHash(std::string_view signalHash, Subscriber&& owner, Handler handler) {
        if (ASignal<>* signal = GetPlainSignal(signalHash)) {
            signal->Once(owner, std::move(handler));
        }
    }

    template <IdentifiableHandler Handler>
    void OffFromHash(std::string_view signalHash, Owner owner, Handler handler) {
        if (ASignal<>* signal = GetPlainSignal(signalHash)) {
            signal->Off(owner, handler);
        }
    }

    std::string id;
    bool propagateToSubs = true;

private:
    friend class ABaseSignal;

    ABaseSignal& Bind(std::unique_ptr<ABaseSignal> signal);
    ABaseSignal* Find(const std::type_info& type) const;
    ABaseSignal* GetSignalByHash(std::string_view signalHash) const;
    ASignal<>* GetPlainSignal(std::string_view signalHash) const;
    /// A signal that sends upwards never receives, so a dispatch cannot come back to where it began.
    ABaseSignal* GetReceiver(std::string_view signalHash) const;
    std::vector<Ref<SignalHub>> ForwardTargets(bool toParent) const;

    std::vector<std::unique_ptr<ABaseSignal>> _signals;
    SignalHub* _parent = nullptr;  // owns this hub
    std::vector<std::unique_ptr<SignalHub>> _subs;
};

}  // namespace minnow
