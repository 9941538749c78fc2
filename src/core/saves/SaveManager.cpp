/*
 * Passes the application's pause and quit events on to SavesStorage as requests to store.
 */
#include "core/saves/SaveManager.h"

#include "core/saves/SavesStorage.h"
#include "engine/content/Fields.h"

namespace minnow {

void SaveManager::Describe(Fields<SaveManager>& fields) {
    fields.Data("_enableSaves", &SaveManager::_enableSaves);
}

void SaveManager::OnAppPause(bool paused) {
    // The event also comes with false, on resuming, and then there is nothing to flush.
    if (paused) {
        SavesStorage::Store();
    }
}

void SaveManager::OnAppQuit() {
    SavesStorage::Store();
}

}  // namespace minnow
