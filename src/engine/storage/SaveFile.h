#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/storage/JsonCodec.h"

namespace engine {

/// The cached copy of one save file: typed values by key, which reach the disk on `Store`.
/// The file before the latest is kept as a backup, and stands in when the latest is damaged.
class SaveFile {
public:
    /// Reads the file. A missing one is empty; a damaged one is set aside.
    explicit SaveFile(std::filesystem::path path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// A value that is no `T` counts as damage, and the backup's is tried before `fallback`.
    template <class T>
    T Read(std::string_view key, T fallback = {}) {
        for (auto entry = _values.find(key); entry != _values.end(); entry = _values.find(key)) {
            if (std::optional<T> value = JsonCodec<T>::Read(entry->second)) {
                return std::move(*value);
            }
            Discard(entry);
        }
        return fallback;
    }

    template <class T>
    void Write(std::string_view key, const T& value) {
        _values.insert_or_assign(std::string(key), JsonCodec<T>::Write(value));
        _dirty = true;
        ++_revision;
    }

    bool KeyExists(std::string_view key) const { return _values.contains(key); }
    /// Grows with each change of a value, so that a reader can tell whether what it read still holds.
    std::uint64_t revision() const { return _revision; }
    /// All the values, as the file would hold them.
    std::string ToText() const;
    void DeleteKey(std::string_view key);

    /// Puts the changes on disk. A failure is logged, and they stay due for the next call.
    void Store();

private:
    void Discard(Json::Map::iterator entry);

    std::filesystem::path _path;
    Json::Map _values;
    Json::Map _backupValues;  // as they were at start-up
    bool _dirty = false;
    std::uint64_t _revision = 0;
    bool _damagedInPlace = false;  // the file on disk has yet to be set aside
    bool _copiedAside = false;
};

}  // namespace engine
