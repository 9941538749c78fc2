#pragma once

#include "core/saves/TheSaveProperty.h"

namespace minnow {

/// A saved value that is read, and written back, as soon as it is made.
template <class T>
class SaveData : public ISaveProperty {
public:
    /// Takes what `TheSaveProperty` takes: a key, then a file path or none, then a default.
    template <class... Rest>
    explicit SaveData(std::string key, Rest... rest)
        : property(std::move(key), std::move(rest)...), _savedValue(property.value()) {
        SaveData::Save();
    }

    const T& savedValue() const { return _savedValue; }
    void setSavedValue(T value) {
        _savedValue = std::move(value);
        Save();
    }

    bool autoSave() const override { return false; }
    bool used() const override { return true; }

    void Save() override {
        property.setValue(_savedValue);
        changed.Dispatch();
    }
    void Store() override { property.Store(); }
    void Dispose() override { property.Dispose(); }

    TheSaveProperty<T> property;
    TheSignal<> changed;

private:
    T _savedValue;
};

}  // namespace minnow
