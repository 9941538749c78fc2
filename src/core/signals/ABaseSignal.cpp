/*
 * Holds the part of a signal that needs no argument types: subscribing, removing, dispatching and
 * forwarding through hubs. The first Add creates the callback list. A dispatch walks a snapshot of
 * that list, so handlers may subscribe, unsubscribe or destroy the signal meanwhile. Afterwards it
 * drops spent and inactive entries, then passes the same emitter to the matching signals of other
 * hubs.
 */
#include "core/signals/ABaseSignal.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "core/signals/CallbackList.h"
#include "core/signals/SignalHub.h"
#include "engine/base/TypeName.h"

namespace minnow {
namespace {

// The conditions are copied, since one of them may add another.
bool AllHold(SignalCallback::Conditions conditions) {
    return std::ranges::all_of(conditions, [](const auto& holds) { return holds(); });
}

// AllHold is true for an empty list, so emptiness is tested first. A condition may itself remove
// the callback, and Remove throws for an unlisted one, hence the last test.
inline void OffIfDue(CallbackList& list, const SignalCallback& callback,
                     const SignalCallback::Conditions& conditions) {
    if (!conditions.empty() && callback.active() && AllHold(conditions) && callback.listed) {
        list.Remove(callback);
    }
}

// Activity is checked again because a condition may end the subscription. A countdown of 0 is
// spent, while a negative one is never counted down by a dispatch.
bool CanEmit(const SignalCallback& callback) {
    return callback.active() && (callback.when.empty() || (AllHold(callback.when) && callback.active())) &&
           callback.countdown != 0;
}

}  // namespace

ABaseSignal::~ABaseSignal() {
    if (_callbacks) {
        // A running dispatch may still share the list; closing it tells that dispatch that the
        // signal is gone.
        _callbacks->Close();
    }
}

int ABaseSignal::count() const {
    const auto isActive = [](const auto& callback) { return callback->active(); };
    return _callbacks ? static_cast<int>(std::ranges::count_if(_callbacks->entries(), isActive)) : 0;
}

void ABaseSignal::Off(Owner owner) {
    if (_callbacks) {
        _callbacks->RemoveIf(
            [&](const SignalCallback& entry) { return entry.key.owner == owner.identity(); });
    }
}

void ABaseSignal::OffAll() {
    if (_callbacks) {
        _callbacks->RemoveIf([](const SignalCallback&) { return true; });
    }
}

void ABaseSignal::Sort() {
    if (_callbacks) {
        _callbacks->Sort();
    }
}

void ABaseSignal::setHub(SignalHub& hub) {
    if (_hub) {
        throw std::logic_error("Hub can be set only once. From SignalHub.");
    }
    _hub = &hub;
}

const std::string& ABaseSignal::hash() const {
    static std::unordered_map<std::type_index, std::string> names;
    // Keyed by the dynamic type, so all signals of a class share one name. References into an
    // unordered_map survive later insertions.
    std::string& name = names[typeid(*this)];
    if (name.empty()) {
        name = FullTypeName(typeid(*this));
    }
    return name;
}

ISignalCallback ABaseSignal::Get(const HandlerKey& key) const {
    if (_callbacks) {
        for (const auto& callback : _callbacks->entries()) {
            if (callback->key == key && callback->active()) {
                return ISignalCallback(callback);
            }
        }
    }
    return {};
}

ISignalCallback ABaseSignal::Add(SignalCallback* callback) {
    // Owned before the check, so the callback is freed if that throws.
    const std::shared_ptr<SignalCallback> added(callback);
    if (added->key.owner == Identity{}) {
        throw std::logic_error("A subscription needs an owner that derives from Referable.");
    }
    if (!_callbacks) {
        _callbacks = std::make_shared<CallbackList>();
    }
    _callbacks->Add(added);
    return ISignalCallback(added);
}

ISignalCallback ABaseSignal::Remove(const HandlerKey& key) {
    // Fetched before the removal, since Get searches only listed entries.
    ISignalCallback first = Get(key);
    if (first) {
        _callbacks->RemoveIf([&](const SignalCallback& entry) { return entry.key == key; });
    }
    return first;
}

void ABaseSignal::DispatchInternal(Emitter emitter) {
    ++_dispatchCount;
    // A handler may destroy this signal, so the pass works on a share of the list and never on `this`.
    if (const std::shared_ptr<CallbackList> list = _callbacks) {
        // A handler subscribed during this pass is first called by the next dispatch.
        const auto snapshot = list->snapshot();
        for (const auto& callback : *snapshot) {
            OffIfDue(*list, *callback, callback->offWhenEarly);
            if (CanEmit(*callback)) {
                emitter.emit(*callback, emitter.arguments);
                // A countdown of 2 allows two calls: it drops to 1, then to 0, and the entry is
                // removed at the end of the second pass.
                if (callback->countdown > 0) {
                    --callback->countdown;
                }
            }
            OffIfDue(*list, *callback, callback->offWhenLate);
        }
        list->RemoveIf([](const SignalCallback& entry) { return entry.countdown == 0 || !entry.active(); });
        // Closed means the signal was destroyed during the pass, so members such as _hub must not
        // be touched.
        if (list->closed()) {
            return;
        }
    }
    if (_hub) {
        Forward(emitter);
    }
}

void ABaseSignal::Forward(Emitter emitter) {
    const std::string& name = hash();
    for (const Ref<SignalHub>& hub : _hub->ForwardTargets(_dispatchToParent)) {
        // An equal hash means the same class, so the emitter fits that signal too.
        if (ABaseSignal* signal = hub ? hub->GetReceiver(name) : nullptr) {
            // The receiver forwards in turn, by its own hub and its own parent setting.
            signal->DispatchInternal(emitter);
        }
    }
}

}  // namespace minnow
