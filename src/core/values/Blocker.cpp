/*
 * Tracks distinct holders and announces just two moments: the first holder's arrival and the last
 * one's departure. Add and Remove change the list first and then go through Announce, which runs
 * the callback before the signal. Timed holds reach the same two methods through the buff module,
 * so they count like manual ones.
 */
#include "core/values/Blocker.h"

#include <algorithm>

namespace minnow {

Blocker::Blocker() = default;

Blocker::Blocker(std::function<void()> onBlockCallback, std::function<void()> onUnblockCallback)
    : _onBlockCallback(std::move(onBlockCallback)), _onUnblockCallback(std::move(onUnblockCallback)) {}

Blocker::~Blocker() = default;

void Blocker::Add(Sender sender) {
    // A sender that holds already is not listed twice, so one Remove frees it even if a timed and
    // a manual hold overlap.
    if (std::ranges::find(_blockObjects, sender) != _blockObjects.end()) {
        return;
    }
    _blockObjects.push_back(sender);
    if (_blockObjects.size() == 1) {
        Announce(_onBlockCallback, onBlock);
    }
}

void Blocker::Remove(Sender sender) {
    // The erase count keeps an unknown sender from announcing a release on an empty list.
    if (std::erase(_blockObjects, sender) > 0 && !isBlocked()) {
        Announce(_onUnblockCallback, onUnblock);
    }
}

void Blocker::ClearAll() {
    const Owner self = this;
    if (isBlocked()) {
        Announce(_onUnblockCallback, onUnblock);
    }
    // A listener may have destroyed the blocker during the announcement.
    if (self.alive()) {
        _blockObjects.clear();
    }
}

BuffModule<Sender>& Blocker::buffModule() {
    if (!_buffModule) {
        _buffModule = std::make_unique<BuffModule<Sender>>([this](Sender, Sender holder) { Add(holder); },
                                                           [this](Sender, Sender holder) { Remove(holder); });
    }
    return *_buffModule;
}

void Blocker::Dispose() {
    _onBlockCallback = nullptr;
    _onUnblockCallback = nullptr;
    _blockObjects.clear();
    if (_buffModule) {
        _buffModule->Dispose();
    }
    onBlock.OffAll();
    onUnblock.OffAll();
}

void Blocker::Announce(std::function<void()> callback, TheSignal<>& signal) {
    const Owner self = this;
    if (callback) {
        callback();
    }
    if (self.alive()) {
        signal.Dispatch();
    }
}

}  // namespace minnow
