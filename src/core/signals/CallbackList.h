#pragma once

#include <memory>
#include <vector>

#include "core/signals/SignalCallback.h"

namespace minnow {

/// A signal's subscriptions by descending priority, shared with running dispatches so that it outlives them.
class CallbackList : public std::enable_shared_from_this<CallbackList> {
public:
    using Entries = std::vector<std::shared_ptr<SignalCallback>>;

    /// Stays as it is while it is held: a change meanwhile is made to a copy.
    std::shared_ptr<const Entries> snapshot() const { return _entries; }
    const Entries& entries() const { return *_entries; }

    void Add(std::shared_ptr<SignalCallback> callback);
    void Remove(const SignalCallback& callback);
    void Sort();

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        bool found = false;
        for (const auto& callback : *_entries) {
            if (matches(*callback)) {
                callback->listed = false;
                found = true;
            }
        }
        if (found) {
            DropUnlisted();
        }
    }

    /// Empties the list for good: its signal is gone.
    void Close();
    bool closed() const { return _closed; }

private:
    Entries& Edit();
    void DropUnlisted();

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
    bool _closed = false;
};

}  // namespace minnow
