/*
 * Loads one save file into a map of values and writes the map back as a whole. Changes only touch
 * memory and set `_dirty`; `Store` does the disk work through `Replace`, which writes a draft and
 * swaps it in by renaming. The file before it becomes the backup, which the constructor falls back
 * on when the latest cannot be read. Damaged files are kept under numbered names for later
 * inspection.
 */
#include "engine/storage/SaveFile.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

fs::path BackupOf(const fs::path& path) {
    return WithSuffix(path, ".backup");
}

bool Exists(const fs::path& path) {
    // With an error code, a query that fails counts as "not there" instead of throwing.
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

// Takes the lowest unused number, so earlier damaged files stay: with `.damaged-1` present, the
// result ends in `.damaged-2`.
fs::path FreeNameForDamaged(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(path, fmt::format(".damaged-{}", number));
        if (!Exists(name)) {
            return name;
        }
    }
}

// A missing file yields empty text, which is no JSON value, so it gives nothing just as damaged
// text does. `SetAside` tells the two apart later.
std::optional<Json::Map> ReadValues(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    const std::optional<Json> json = Json::Parse(text.str());
    return json && json->As<Json::Map>() ? std::optional(*json->As<Json::Map>()) : std::nullopt;
}

/// Moves a file that could not be read out of harm's way. Returns whether its name is free now.
bool SetAside(const fs::path& path) {
    if (!Exists(path)) {
        return true;
    }
    const fs::path aside = FreeNameForDamaged(path);
    const bool moved = ::rename(path.c_str(), aside.c_str()) == 0;
    LogWarning("The save file {} is damaged; it {} {}", path.string(),
               moved ? "is kept as" : "could not be renamed to", aside.filename().string());
    return moved;
}

// Reads `errno`, so it must directly follow the system call it checks.
void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), step);
    }
}

/// An open file or folder. The standard streams cannot sync.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // If this throws, the destructor does not run, so no invalid number is closed.
        Require(_number >= 0, "opening");
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    void Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(_number, text.data(), text.size());
            Require(written >= 0 || errno == EINTR, "writing");
            // `write` may take only part of the text, and the loop goes on with the rest. An
            // interrupted call returns -1, which counts as 0 bytes here, so the same text is tried
            // again.
            text.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    // Some file systems cannot sync a folder, and say so with EINVAL.
    void Sync() const { Require(::fsync(_number) == 0 || errno == EINVAL, "syncing"); }

private:
    int _number;
};

/// Wherever this is cut short, the old or the new text is whole, in the file or in its backup.
void Replace(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    const fs::path draft = WithSuffix(path, ".new");
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(text);
    // The draft must be on disk before it gets the real name, or a power cut could leave that name
    // on incomplete text.
    file.Sync();
    // Overwrites the older backup. ENOENT is the first store, when there is no file to keep. If
    // the run ends right after this line, the constructor finds no file and takes the backup.
    Require(::rename(path.c_str(), BackupOf(path).c_str()) == 0 || errno == ENOENT, "keeping the backup");
    Require(::rename(draft.c_str(), path.c_str()) == 0, "renaming");
    // The renames are changes to the folder, which needs a sync of its own.
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

SaveFile::SaveFile(fs::path path) : _path(std::move(path)) {
    std::optional<Json::Map> backup = ReadValues(BackupOf(_path));
    if (std::optional<Json::Map> latest = ReadValues(_path)) {
        _values = std::move(*latest);
        _backupValues = std::move(backup).value_or(Json::Map{});
        return;
    }
    // True only if a damaged file is still under the real name; `Store` then tries again to move
    // it.
    _damagedInPlace = !SetAside(_path);
    if (backup) {
        _values = std::move(*backup);
        // The file itself is gone or damaged, so the next `Store` has to write it even if no value
        // changes. `_backupValues` stays empty, as the backup's values are now the current ones.
        _dirty = true;
    } else {
        SetAside(BackupOf(_path));
    }
}

std::string SaveFile::ToText() const {
    return Json{_values}.ToText();
}

void SaveFile::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _dirty = true;
        ++_revision;
    }
}

void SaveFile::Store() {
    if (!_dirty) {
        return;
    }
    try {
        _damagedInPlace = _damagedInPlace && !SetAside(_path);
        // Going on would let `Replace` rename the damaged file over the backup.
        Require(!_damagedInPlace, "setting the damaged file aside");
        Replace(_path, Json{_values}.ToText() + '\n');
        _dirty = false;
    } catch (const std::system_error& failure) {
        LogError("Could not save {}: {}", _path.string(), failure.what());
    }
}

// One bad value does not cost the player the rest of the file, so the file is copied aside, not moved.
void SaveFile::Discard(Json::Map::iterator entry) {
    LogWarning("The save file {} is damaged: \"{}\" holds a value of the wrong type or range", _path.string(),
               entry->first);
    // One copy holds all the bad values of the file, so later calls skip this once it has
    // succeeded.
    if (!_copiedAside) {
        std::error_code failure;
        _copiedAside = fs::copy_file(_path, FreeNameForDamaged(_path), failure);
    }
    // Has to come before the erase, which destroys `entry->first`. Taking the value out of the
    // backup also ends the loop in `Read`: if the backup's value is bad too, the second call
    // extracts an empty node, whose insertion does nothing, and the key is gone.
    Json::Map::node_type earlier = _backupValues.extract(entry->first);
    _values.erase(entry);
    _values.insert(std::move(earlier));
    _dirty = true;
    ++_revision;
}

}  // namespace engine
