#pragma once

#include <utility>

#include "core/saves/SavePaths.h"
#include "core/saves/SavesStorage.h"
#include "core/signals/TheSignal.h"
#include "engine/storage/Saves.h"

namespace minnow {

/// One value under one key of one save file. It is read through the file's cached copy, which all properties
/// of the key share, and each assignment is on disk when it returns. `JsonCodec` says what `T` can be.
///
///     TheSaveProperty<int> _drawsCount{"Draws_Count", SavePaths::gameDefaultFile};
///
/// It lives no longer than its world: in place of a static, keep it in a `RunScoped` struct.
template <class T>
class TheSaveProperty final : public ISaveProperty {
public:
    /// Throws for an empty path.
    TheSaveProperty(std::string key, std::string filePath, T defaultValue = {})
        : TheSaveProperty(std::move(key), std::move(filePath), true, std::move(defaultValue)) {}

    TheSaveProperty(std::string key, std::string filePath, bool addToStorage, T defaultValue)
        : _key(std::move(key)),
          _filePath(std::move(filePath)),
          _file(GetSettings(_filePath)),
          _defaultValue(std::move(defaultValue)) {
        if (addToStorage) {
            SavesStorage::AddSave(*this);
        }
    }

    /// In the store's default file. It takes exactly a `T`, or a path would pass for a bool.
    template <std::same_as<T> Default = T>
    explicit TheSaveProperty(std::string key, Default defaultValue = {})
        : TheSaveProperty(std::move(key), SaveStore::kDefaultFile, true, std::move(defaultValue)) {}

    /// The cached file at that path.
    static SaveFile& GetSettings(std::string_view filePath) { return Saves().File(filePath); }

    const std::string& key() const { return _key; }
    const std::string& filePath() const { return _filePath; }
    bool autoSave() const override { return _autoStore; }
    bool used() const override { return _value.has_value(); }

    /// What the cached file holds now, which another property of the same key may have changed.
    const T& value() const {
        if (!_value || _readAt != _file.revision()) {
            _value = _file.Read(_key, _defaultValue);
            _readAt = _file.revision();
        }
        return *_value;
    }

    /// Throws, and keeps the old value, for one that cannot be saved.
    void setValue(T value) {
        _file.Write(_key, value);
        _value = value;
        _readAt = _file.revision();
        _changed = true;
        if (_autoStore) {
            Store();
        }
        changed.Dispatch(std::move(value));
    }

    /// Assigns what `edit` makes of the value: `tries.Change([&](auto& list) { list.push_back(last); })`.
    template <class Edit>
    void Change(Edit&& edit) {
        T edited = value();
        edit(edited);
        setValue(std::move(edited));
    }

    /// Without auto-store a save reaches the disk only at `Store` or at the flush.
    TheSaveProperty& SetAutoStore(bool autoStore = false) {
        _autoStore = autoStore;
        return *this;
    }

    void SaveInternal() { _file.Write(_key, value()); }

    /// Writes a value that was only read where its key is missing. An assigned value is in the file from
    /// its assignment on, and another property of the same key may have replaced it since: writing this
    /// one's copy again would bring an older value back.
    void Save() override {
        if (!_file.KeyExists(_key)) {
            SaveInternal();
            _changed = true;
        }
        if (_autoStore) {
            Store();
        }
    }

    void Store() override {
        if (std::exchange(_changed, false)) {
            _file.Store();
        }
    }

    void Dispose() override {
        if (used()) {
            Save();
        }
        Store();
    }

    /// After each assignment, with the new value.
    TheSignal<T> changed;

private:
    std::string _key;
    std::string _filePath;
    SaveFile& _file;
    T _defaultValue;
    mutable std::optional<T> _value;  // as the file held it at `_readAt`
    mutable std::uint64_t _readAt = 0;
    bool _autoStore = true;
    bool _changed = false;  // saved, but not stored yet
};

}  // namespace minnow
