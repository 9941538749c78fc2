/*
 * Lets the game use ordinary files in a browser, where only script can reach lasting storage, and
 * does so asynchronously. The C++ methods are thin calls into the script functions above them,
 * which share one state object hung on Module. Load has to come first: it creates that object,
 * fills the folder from the database and then reports back through Loaded, which starts the game.
 * From then on Sync, called after frames and on pauses, compares a snapshot of the folder with
 * what the database last took and writes the difference. Kept brings failure and recovery back to
 * the player, and Stop ends the writing.
 */
#include "platform/browser/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include "engine/base/Log.h"
#include "platform/browser/BrowserPage.h"

namespace engine {
namespace {

constexpr const char* kRefused = "This browser keeps no saves here, so your progress will not be kept.";
constexpr const char* kNotKept =
    "The browser is not keeping your progress just now. Play on: Minnow keeps trying.";
constexpr const char* kKeptAgain = "Your progress is kept again.";

// clang-format off
// The folder lives in memory, and the database "FOLDER.files" holds a copy of it: one record a file, under its
// path below the folder. Each sync writes what changed since the last one that succeeded, in one transaction.
// A sync is due once a whole file has been renamed into place, as every store of a save file ends. One sync
// runs at a time; one asked for meanwhile follows when it ends. A failed one is tried again after 1 s, then
// 2, 4... up to 30 s, at once when the game pauses, and with the next store that comes 2 s or more after the
// last try, so that a game that plays on catches up soon once the browser has room. The player hears of it
// once, and again once it has worked.
//
// Earlier versions kept the folder with the file system's own IndexedDB sync, in the database "FOLDER": while
// the new database is empty, that one is read, and once its files are in the new one it goes.
//
// `loaded` and `kept` are C functions' places in the function table, as JavaScript calls them.
EM_JS(void, MountStorage, (const char* folder, int loaded, int kept, void* storage), {
    const path = UTF8ToString(folder);
    const state = Module.minnowStorage = {
        loaded: false, refused: false, stopped: false, due: false, fresh: false, running: false, failing: false,
        delay: 0, retry: 0, triedAt: 0, database: null, stored: new Map(), formerDatabase: null,
        askedToLast: false};
    FS.mkdirTree(path);
    const rename = FS.rename;
    FS.rename = (from, to) => {
        rename(from, to);
        state.due = state.fresh = true;
    };

    const requested = (request) => new Promise((done, fail) => {
        request.onsuccess = () => done(request.result);
        request.onerror = (event) => {
            event.preventDefault();
            fail(request.error);
        };
    });
    const isName = (name) => typeof name == "string" &&
                             name.split("/").every((part) => part != "" && part != "." && part != "..");
    const place = (name, contents) => {
        if (isName(name) && contents instanceof Uint8Array) {
            const file = path + "/" + name;
            // writeFile does not create missing folders. With path "/game" and name "slots/one",
            // the file is "/game/slots/one" and "/game/slots" is made first.
            FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
            FS.writeFile(file, contents);
        }
    };
    const snapshot = () => {
        const files = new Map();
        const walk = (at, prefix) => {
            for (const name of FS.readdir(at)) {
                // readdir also lists "." and "..". Mode 0 is neither a folder nor a file, so both
                // are passed over; following them would make the walk endless.
                const mode = name == "." || name == ".." ? 0 : FS.stat(at + "/" + name).mode;
                if (FS.isDir(mode)) {
                    walk(at + "/" + name, prefix + name + "/");
                } else if (FS.isFile(mode)) {
                    // The key is the path below the folder, such as "slots/one", the same form
                    // that place takes back. readFile returns a fresh copy, so later writes by the
                    // game do not alter the snapshot.
                    files.set(prefix + name, FS.readFile(at + "/" + name));
                }
            }
        };
        walk(path, "");
        return files;
    };
    const same = (a, b) => a !== undefined && a.length == b.length && a.every((byte, at) => byte == b[at]);

    const readFormer = async () => {
        const former = await new Promise((done) => {
            const request = indexedDB.open(path);
            request.onupgradeneeded = () => request.transaction.abort();
            request.onsuccess = () => done(request.result);
            request.onerror = (event) => {
                event.preventDefault();
                done(null);
            };
        });
        if (!former) {
            // Opening a database that does not exist asks for an upgrade. Aborting that ends in
            // onerror, hence null, and leaves no empty database behind.
            return;
        }
        try {
            if (former.objectStoreNames.contains("FILE_DATA")) {
                const store = former.transaction("FILE_DATA").objectStore("FILE_DATA");
                // Both lists come in key order, so the same index in each belongs to one record.
                const [names, entries] = await Promise.all([requested(store.getAllKeys()),
                                                            requested(store.getAll())]);
                names.forEach((name, at) => {
                    const entry = entries[at];
                    if (typeof name == "string" && name.startsWith(path + "/") && entry && FS.isFile(entry.mode)) {
                        // With path "/game", slice(6) turns "/game/slots/one" into "slots/one".
                        place(name.slice(path.length + 1), entry.contents);
                    }
                });
            }
            // Reached only when the reading succeeded. Had it thrown, the old database would not
            // be marked for deletion.
            state.formerDatabase = path;
            state.due = true;
        } finally {
            former.close();
        }
    };

    const settle = (failure, files) => {
        state.running = false;
        if (state.stopped) {
            // A write that was under way at the stop may still finish, but it sets no timer and
            // makes no call into C++.
            return;
        }
        if (failure) {
            console.warn("The browser could not keep the saves:", failure);
            // run cleared this before writing. The stored map stays as it was, so the next try
            // again compares with the last state that the database took.
            state.due = true;
            // The waits run 1000, 2000, 4000, 8000, 16000, then 30000 ms, as 32000 is over the
            // limit.
            state.delay = Math.min(state.delay ? 2 * state.delay : 1000, 30000);
            if (!state.failing) {
                state.failing = true;
                wasmTable.get(kept)(storage, 0);
            }
            // A try made by a pause or a new store can fail while an earlier timer is still
            // waiting. Clearing it keeps a single timer.
            clearTimeout(state.retry);
            state.retry = setTimeout(() => state.sync(true), state.delay);
            return;
        }
        state.stored = files;
        state.delay = 0;
        clearTimeout(state.retry);
        if (state.failing) {
            state.failing = false;
            wasmTable.get(kept)(storage, 1);
        }
        if (state.formerDatabase) {
            // Comes only after a sync has succeeded, so the old copy is not dropped before the new
            // one holds its files.
            indexedDB.deleteDatabase(state.formerDatabase);
            state.formerDatabase = null;
        }
        state.sync(false);
    };
    const run = () => {
        state.running = true;
        state.due = state.fresh = false;
        state.triedAt = Date.now();
        const files = snapshot();
        const changed = [...files].filter(([name, contents]) => !same(state.stored.get(name), contents));
        const gone = [...state.stored.keys()].filter((name) => !files.has(name));
        if (!changed.length && !gone.length) {
            // Nothing differs, as when a file was stored again with the same bytes. Settling as a
            // success also ends a run of failures.
            settle(null, files);
            return;
        }
        let transaction = null;
        let ended = false;
        const end = (failure) => {
            if (!ended) {
                // The first outcome counts: the abort in the catch below fires onabort after the
                // failure has already been settled.
                ended = true;
                settle(failure, files);
            }
        };
        try {
            transaction = state.database.transaction("files", "readwrite");
            transaction.oncomplete = () => end(null);
            // Running out of room may show only at the commit, after the puts were accepted, and
            // it arrives as an abort.
            transaction.onabort = () => end(transaction.error || new DOMException("The transaction was aborted",
                                                                                  "AbortError"));
            const store = transaction.objectStore("files");
            changed.forEach(([name, contents]) => store.put(contents, name));
            // Removing a file does not itself make a sync due, so its record goes with the next
            // sync that runs.
            gone.forEach((name) => store.delete(name));
        } catch (failure) {
            end(failure);
            try {
                // Without the abort, the puts already queued could still be committed after the
                // sync was counted as failed. The transaction is null if opening it was what
                // threw.
                transaction && transaction.abort();
            } catch (over) {
            }
        }
    };
    state.sync = (always) => {
        const retried = !state.failing || always || (state.fresh && Date.now() - state.triedAt >= 2000);
        if (!state.loaded || state.refused || state.stopped || !(always || state.due) || !retried) {
            // due and fresh stay set here, so nothing is forgotten. While a retry waits 8 s, a
            // store made 1.5 s after the last try is held back, then goes with the first call past
            // 2 s.
            return;
        }
        if (state.running) {
            // The running sync took its snapshot earlier and may lack the newest files. settle
            // starts another one on seeing this.
            state.due = true;
            return;
        }
        run();
    };

    (async () => {
        if (typeof indexedDB == "undefined" || !indexedDB) {
            throw new Error("This browser has no IndexedDB");
        }
        const opening = indexedDB.open(path + ".files", 1);
        opening.onupgradeneeded = () => opening.result.createObjectStore("files");
        state.database = await requested(opening);
        state.database.onversionchange = () => state.database.close();
        const store = state.database.transaction("files").objectStore("files");
        const [names, files] = await Promise.all([requested(store.getAllKeys()), requested(store.getAll())]);
        names.forEach((name, at) => {
            place(name, files[at]);
            state.stored.set(name, files[at]);
        });
        if (!names.length) {
            await readFormer();
        }
    })().then(() => {
        state.loaded = true;
        wasmTable.get(loaded)(storage, 0);
    }, (refusal) => {
        console.warn("The browser refused its storage:", refusal);
        state.loaded = state.refused = true;
        wasmTable.get(loaded)(storage, 1);
    });
});

// Returns whether a sync was due on entry, not whether anything was written. It is read before the
// sync, because run clears it. It stays 1 while the browser refuses or fails to store.
EM_JS(int, SyncStorage, (int always), {
    const state = Module.minnowStorage;
    const changed = !!state && state.due;
    if (state) {
        state.sync(!!always);
    }
    return changed ? 1 : 0;
});

EM_JS(void, AskStorageToLast, (), {
    const state = Module.minnowStorage;
    if (!state || state.askedToLast || !navigator.storage || !navigator.storage.persist) {
        return;
    }
    state.askedToLast = true;
    navigator.storage.persist().then(
        (lasting) => console.info(lasting ? "The browser keeps the saves for good"
                                          : "The browser may clear the saves when it runs short of room"),
        (refusal) => console.warn("The browser was not asked to keep the saves:", refusal));
});

EM_JS(void, StopStorage, (), {
    const state = Module.minnowStorage;
    if (state) {
        state.stopped = true;
        clearTimeout(state.retry);
    }
});
// clang-format on

}  // namespace

BrowserStorage::BrowserStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

void BrowserStorage::Load(std::function<void()> ready) {
    // Kept for Loaded, which runs after this method has returned. The script holds the pointer to
    // this object from here on, so the object must neither move nor be destroyed.
    _ready = std::move(ready);
    MountStorage(_folder.c_str(), reinterpret_cast<int>(&Loaded), reinterpret_cast<int>(&Kept), this);
}

bool BrowserStorage::Sync(bool always) {
    return SyncStorage(always ? 1 : 0) != 0;
}

void BrowserStorage::AskToLast() {
    AskStorageToLast();
}

void BrowserStorage::Stop() {
    StopStorage();
}

void BrowserStorage::Loaded(void* storage, int refused) {
    if (refused) {
        LogWarning("The browser refused to keep the saves in {}",
                   static_cast<BrowserStorage*>(storage)->_folder.string());
        BrowserPage::ShowNotice(kRefused);
    }
    // Runs after a refusal too, so the game starts with saves that last only as long as the page.
    // Taking the callback out of the member first leaves that empty, and what the callback
    // captured is released when this returns.
    std::function<void()> ready = std::exchange(static_cast<BrowserStorage*>(storage)->_ready, nullptr);
    ready();
}

// Called with 0 at the first failure in a row and with 1 at the success that ends it, so the
// notices do not repeat with every retry.
void BrowserStorage::Kept(void* storage, int kept) {
    if (kept) {
        LogInfo("The browser keeps the saves in {} again",
                static_cast<BrowserStorage*>(storage)->_folder.string());
    } else {
        LogWarning("The browser does not keep the saves in {}",
                   static_cast<BrowserStorage*>(storage)->_folder.string());
    }
    BrowserPage::ShowNotice(kept ? kKeptAgain : kNotKept);
}

}  // namespace engine
