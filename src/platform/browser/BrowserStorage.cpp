#include "platform/browser/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include "engine/base/Log.h"
#include "platform/browser/BrowserPage.h"

namespace engine {
namespace {

constexpr const char* kRefused = "This browser keeps no saves here, so your progress will not be kept.";

// clang-format off
// Every store of a save file ends with a rename, so a rename is what makes a sync due. The browser runs
// one sync at a time: one asked for meanwhile follows when it ends.
// `loaded` is a C function's place in the function table, as JavaScript calls it.
EM_JS(void, MountStorage, (const char* folder, int loaded, void* storage), {
    const path = UTF8ToString(folder);
    const state = Module.minnowStorage = {path: path, loaded: false, due: false, running: false,
                                          again: false, refused: false};
    FS.mkdirTree(path);
    // Without IndexedDB the folder stays in memory: IDBFS would stop the whole program.
    if (typeof indexedDB == "undefined" || !indexedDB) {
        state.loaded = state.refused = true;
        console.warn("This browser has no IndexedDB");
        setTimeout(() => wasmTable.get(loaded)(storage, 1));
        return;
    }
    FS.mount(IDBFS, {}, path);
    const rename = FS.rename;
    FS.rename = (from, to) => {
        rename(from, to);
        state.due = true;
    };
    FS.syncfs(true, (error) => {
        state.loaded = true;
        state.refused = !!error;
        if (error) {
            console.warn("The browser refused its storage:", error);
        }
        wasmTable.get(loaded)(storage, state.refused ? 1 : 0);
    });
});

EM_JS(void, SyncStorage, (int always), {
    const state = Module.minnowStorage;
    if (!state || !state.loaded || state.refused || !(always || state.due)) {
        return;
    }
    state.due = false;
    if (state.running) {
        state.again = true;
        return;
    }
    const run = () => {
        state.running = true;
        FS.syncfs(false, (error) => {
            state.running = false;
            if (error) {
                // Tried again with the next change; the files in memory are whole meanwhile.
                console.warn("The browser could not keep the saves:", error);
                state.due = true;
            }
            if (state.again) {
                state.again = false;
                run();
            }
        });
    };
    run();
});
// clang-format on

}  // namespace

BrowserStorage::BrowserStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

void BrowserStorage::Load(std::function<void()> ready) {
    _ready = std::move(ready);
    MountStorage(_folder.c_str(), reinterpret_cast<int>(&Loaded), this);
}

void BrowserStorage::Sync(bool always) {
    SyncStorage(always ? 1 : 0);
}

void BrowserStorage::Loaded(void* storage, int refused) {
    if (refused) {
        LogWarning("The browser refused to keep the saves in {}",
                   static_cast<BrowserStorage*>(storage)->_folder.string());
        BrowserPage::ShowNotice(kRefused);
    }
    std::function<void()> ready = std::exchange(static_cast<BrowserStorage*>(storage)->_ready, nullptr);
    ready();
}

}  // namespace engine
