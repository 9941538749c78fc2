/*
 * Works on one subscription through a `SignalCallback` that copies of the handle share. The
 * setters change that record in place and return a copy of the handle, so calls can be chained.
 * They reach it through `callback()`, which throws on an empty handle, while `IsAddedToSignal` and
 * `Off` test for one first. The list is held weakly: once it is gone, `On` and `Priority` skip
 * their work on it.
 */
#include "core/signals/ISignalCallback.h"

#include "core/signals/CallbackList.h"

namespace minnow {

int ISignalCallback::priority() const {
    return callback().priority;
}

int ISignalCallback::countdown() const {
    return callback().countdown;
}

bool ISignalCallback::IsAddedToSignal() const {
    return _callback && _callback->active();
}

ISignalCallback ISignalCallback::On() const {
    if (const auto list = callback().list.lock()) {
        list->Add(_callback);
    }
    return *this;
}

ISignalCallback ISignalCallback::Once() const {
    // Subscribing comes first, so if `On` throws, the countdown keeps its old value.
    return On().Countdown(1);
}

void ISignalCallback::Off() const {
    if (IsAddedToSignal()) {
        // The lock is not tested, so `listed` must not stay true once the list is gone.
        _callback->list.lock()->Remove(*_callback);
    }
}

ISignalCallback ISignalCallback::When(std::function<bool()> predicate) const {
    callback().when.push_back(std::move(predicate));
    return *this;
}

ISignalCallback ISignalCallback::OffWhen(std::function<bool()> predicate, bool late) const {
    (late ? callback().offWhenLate : callback().offWhenEarly).push_back(std::move(predicate));
    return *this;
}

ISignalCallback ISignalCallback::Priority(int value) const {
    callback().priority = value;
    if (const auto list = callback().list.lock()) {
        list->Sort();
    }
    return *this;
}

ISignalCallback ISignalCallback::Countdown(int value) const {
    callback().countdown = value;
    return *this;
}

ISignalCallback ISignalCallback::Link(Owner link) const {
    callback().link = link.identity();
    return *this;
}

SignalCallback& ISignalCallback::callback() const {
    if (!_callback) {
        throw std::logic_error("This handle names no subscription.");
    }
    return *_callback;
}

}  // namespace minnow
