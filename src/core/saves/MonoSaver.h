/*
 * Keeps one value of type `T` in memory in front of a save file. The first savedValue reads it
 * through GetSave and later ones answer from memory, while Save writes the file, stores it and
 * renews the kept value. The key is the content's id as GetId returns it, and the file is
 * `defaultFilePath` unless the caller names another.
 */
#pragma once

#include "core/Engine.h"
#include "core/saves/SavePaths.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/storage/Saves.h"

namespace minnow {

/// The base of a component that remembers one value under an id that content gives it.
template <class T>
class MonoSaver : public Component {
public:
    static void Describe(Fields<MonoSaver>& fields) {
        fields.Data("_enableSave", &MonoSaver::_enableSave);
        fields.Data("_saveId", &MonoSaver::_saveId).NotEmpty();
    }

    std::string id() const { return GetId(_saveId); }
    // Evaluated on each GetSave, even when a stored value is found, so an override should be cheap
    // and free of side effects.
    virtual T defaultValue() const = 0;

    /// Read once, then kept.
    virtual const T& savedValue() {
        if (!_currentSaveData) {
            _currentSaveData = GetSave();
        }
        return *_currentSaveData;
    }

    T GetSave() const { return GetSave(id()); }
    T GetSave(std::string_view key) const { return GetSave(key, defaultFilePath); }
    T GetSave(std::string_view key, std::string_view filePath) const {
        // With saving on, this goes to the file and leaves the kept value alone. With it off, the
        // answer is the kept value, or the default if there is none yet.
        return _enableSave ? Saves().File(filePath).Read(key, defaultValue())
                           : _currentSaveData.value_or(defaultValue());
    }

    void Save(const T& saveData) { Save(saveData, id()); }
    void Save(const T& saveData, std::string_view key) { Save(saveData, key, defaultFilePath); }
    // Writes the file even when `_enableSave` is off, as that flag governs reading alone.
    void Save(const T& saveData, std::string_view key, std::string_view filePath) {
        SaveFile& file = Saves().File(filePath);
        file.Write(key, saveData);
        file.Store();
        _currentSaveData = saveData;
    }

    bool KeyExist() const { return Saves().File(defaultFilePath).KeyExists(id()); }
    // Touches the default file only: a value saved under another path stays there.
    void DeleteKey() {
        SaveFile& file = Saves().File(defaultFilePath);
        file.DeleteKey(id());
        file.Store();
    }

protected:
    // Override it to derive the key from the content's id. Reads, writes, KeyExist and DeleteKey
    // all use the result unless a key is passed in.
    virtual std::string GetId(const std::string& saveId) const { return saveId; }

    std::string defaultFilePath = SavePaths::crossLevelDefaultFile;

private:
    bool _enableSave = true;  // when off, nothing is read from the file
    std::string _saveId;
    std::optional<T> _currentSaveData;
};

}  // namespace minnow
