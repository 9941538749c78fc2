#pragma once

#include <filesystem>
#include <functional>

namespace engine {

/// Keeps a folder in the browser's own storage (IndexedDB), so that what is saved in it outlasts reloads,
/// closed tabs and restarts of the browser.
///
/// The files are read and written in memory, with the same promises as on a disk. `Sync` hands the whole
/// folder, as it is at that instant, to the browser in one transaction, so that after any interruption the
/// browser holds the folder of one sync or of the next, and never a mix of the two. A sync that fails is
/// tried again, after a delay that grows, and the files in memory are kept meanwhile.
class BrowserStorage {
public:
    /// Takes the folder, which must not exist yet.
    explicit BrowserStorage(std::filesystem::path folder);

    /// Reads what the browser kept, and then calls `ready`, in a later turn of the page. Where the browser
    /// refuses to keep anything, as in some private windows, says so once on the page, and goes on.
    void Load(std::function<void()> ready);
    /// Hands the browser whatever has changed, once the files are loaded: a whole file has been renamed
    /// into place since the last time, or `always`. Never waits. Returns whether a file had changed.
    bool Sync(bool always = false);
    /// Asks the browser, once, to keep the folder even when it runs short of room.
    void AskToLast();
    /// Hands the browser nothing more, from now on.
    void Stop();

    const std::filesystem::path& folder() const { return _folder; }

private:
    static void Loaded(void* storage, int refused);
    static void Kept(void* storage, int kept);

    std::filesystem::path _folder;
    std::function<void()> _ready;
};

}  // namespace engine
