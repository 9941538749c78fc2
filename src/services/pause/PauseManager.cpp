/*
 * Keeps the list of listeners and tells them when the pause begins and ends. The blocker gets the
 * two announcing methods as its callbacks, Initialize fills the list from the scene's objects, and
 * Add takes later arrivals.
 */
#include "services/pause/PauseManager.h"

#include <algorithm>

namespace minnow {

PauseManager::PauseManager() : pauseBlocker([this] { Pause(); }, [this] { Continue(); }) {}

void PauseManager::Initialize() {
    for (const Ref<Object>& scanned : modules().scope()) {
        if (scanned) {
            for (const Ref<IPaused>& listener : scanned->GetComponents<IPaused>()) {
                Add(listener);
            }
        }
    }
}

void PauseManager::Add(Ref<IPaused> listener) {
    std::erase_if(_pauseListeners, [](const Ref<IPaused>& listed) { return !listed; });
    if (std::ranges::find(_pauseListeners, listener) == _pauseListeners.end()) {
        _pauseListeners.push_back(listener);
    }
}

void PauseManager::SetListenersPaused(bool paused) {
    // A listener that turns the pause round from its own callback starts a nested round with a
    // higher number. A round that began as 4 then finds 5 and gives up.
    const int announcement = ++_announcements;
    // Walks a copy, since a listener may add another one while it is being told.
    for (const Ref<IPaused>& listener : std::vector(_pauseListeners)) {
        if (!listener) {
            continue;
        }
        if (paused) {
            listener->Pause();
        } else {
            listener->Continue();
        }
        if (announcement != _announcements) {
            return;  // the listener has turned the pause round, and everyone has had the newer word
        }
        if (listener) {
            listener->setIsPaused(paused);
        }
    }
}

}  // namespace minnow
