#include "core/signals/CallbackList.h"

#include <algorithm>

namespace minnow {
namespace {

bool GoesBefore(const std::shared_ptr<SignalCallback>& first, const std::shared_ptr<SignalCallback>& second) {
    return first->priority > second->priority;
}

}  // namespace

void CallbackList::Add(std::shared_ptr<SignalCallback> callback) {
    if (callback->active()) {
        throw std::logic_error("Signal already contains this callback.");
    }
    // A signal that is seldom dispatched would otherwise collect the subscriptions of the dead.
    RemoveIf([](const SignalCallback& entry) { return !entry.active(); });
    if (_closed) {
        return;
    }
    callback->list = weak_from_this();
    callback->listed = true;
    Entries& entries = Edit();
    entries.insert(std::ranges::upper_bound(entries, callback, GoesBefore), std::move(callback));
}

void CallbackList::Remove(const SignalCallback& callback) {
    if (!callback.listed) {
        throw std::logic_error("Signal does not contain this callback.");
    }
    RemoveIf([&](const SignalCallback& entry) { return &entry == &callback; });
}

void CallbackList::Sort() {
    std::ranges::stable_sort(Edit(), GoesBefore);
}

void CallbackList::Close() {
    _closed = true;
    RemoveIf([](const SignalCallback&) { return true; });
}

CallbackList::Entries& CallbackList::Edit() {
    if (_entries.use_count() > 1) {
        _entries = std::make_shared<Entries>(*_entries);
    }
    return *_entries;
}

void CallbackList::DropUnlisted() {
    // A handler's captures may touch this list as they are freed, so they go only once it is in order.
    const auto previous = snapshot();
    std::erase_if(Edit(), [](const auto& callback) { return !callback->listed; });
}

}  // namespace minnow
