#pragma once

#include <filesystem>
#include <functional>

namespace engine {

/// Keeps a folder in the browser's own storage (IndexedDB), so that what is saved in it outlasts reloads,
/// closed tabs and restarts of the browser.
///
/// The files are read and written in memory, with the same promises as on a disk; `Sync` hands the
/// changes to the browser in one transaction, so that after any interruption it holds the whole of the
/// old folder or the whole of the new.
class BrowserStorage {
public:
    /// Takes the folder, which must not exist yet.
    explicit BrowserStorage(std::filesystem::path folder);

    /// Reads what the browser kept, and then calls `ready`, in a later turn of the page. Where the browser
    /// refuses to keep anything, as in some private windows, says so once on the page, and goes on.
    void Load(std::function<void()> ready);
    /// Hands the browser whatever has changed, once the files are loaded: a whole file has been renamed
    /// into place since the last time, or `always`. Never waits.
    void Sync(bool always = false);

    const std::filesystem::path& folder() const { return _folder; }

private:
    static void Loaded(void* storage, int refused);

    std::filesystem::path _folder;
    std::function<void()> _ready;
};

}  // namespace engine
