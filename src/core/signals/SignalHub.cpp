/*
 * Owns a hub's signals and sub-hubs, and finds signals by class or by hash. Lookups walk the list,
 * give the first match and return null for none. Forwarding goes one step at a time, since
 * `ForwardTargets` names only direct neighbours.
 */
#include "core/signals/SignalHub.h"

#include <algorithm>

namespace minnow {

SignalHub& SignalHub::CreateSub(std::string subId) {
    SignalHub& sub = *_subs.emplace_back(std::make_unique<SignalHub>(std::move(subId)));
    sub._parent = this;
    return sub;
}

ABaseSignal& SignalHub::Bind(std::unique_ptr<ABaseSignal> signal) {
    signal->setHub(*this);
    return *_signals.emplace_back(std::move(signal));
}

ABaseSignal* SignalHub::Find(const std::type_info& type) const {
    const auto found = std::ranges::find_if(_signals, [&](const auto& signal) {
        const ABaseSignal& candidate = *signal;
        // Compares the dynamic type, so a signal of a class derived from `type` is no match.
        return typeid(candidate) == type;
    });
    return found == _signals.end() ? nullptr : found->get();
}

ABaseSignal* SignalHub::GetSignalByHash(std::string_view signalHash) const {
    const auto found = std::ranges::find(_signals, signalHash, &ABaseSignal::hash);
    return found == _signals.end() ? nullptr : found->get();
}

ASignal<>* SignalHub::GetPlainSignal(std::string_view signalHash) const {
    // Null also for a signal that takes arguments, because the cast fails.
    return dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash));
}

ABaseSignal* SignalHub::GetReceiver(std::string_view signalHash) const {
    ABaseSignal* signal = GetSignalByHash(signalHash);
    return signal && !signal->dispatchToParent() ? signal : nullptr;
}

std::vector<Ref<SignalHub>> SignalHub::ForwardTargets(bool toParent) const {
    std::vector<Ref<SignalHub>> targets;
    if (toParent && _parent) {
        targets.emplace_back(_parent);
    }
    // Independent of `toParent`: a root hub with two subs gives those two either way.
    if (propagateToSubs) {
        for (const auto& sub : _subs) {
            targets.emplace_back(sub.get());
        }
    }
    return targets;
}

}  // namespace minnow
