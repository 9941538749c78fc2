/*
 * Stores both slider positions as one saved value under one key. Each setter therefore writes the
 * whole pair, and readers take their half from it.
 */
#pragma once

#include "core/saves/SaveData.h"

namespace minnow {

/// Where the two volume sliders stand, each from 0 to 1.
struct SoundVolumes {
    static void SavedFields(auto& self, auto&& field) {
        field("musicVolume", self.musicVolume);
        field("soundsVolume", self.soundsVolume);
    }

    float musicVolume = 0.5f;
    float soundsVolume = 1;
};

/// The saved volumes.
class SoundsSaveData final : public SaveData<SoundVolumes> {
public:
    using Data = SoundVolumes;

    SoundsSaveData() : SaveData("SoundSetting") {}

    float musicVolume() const { return savedValue().musicVolume; }
    void setMusicVolume(float volume) {
        // The other volume is passed along, since leaving it out would reset it to its default:
        // setting music to 0.2 with sounds at 0.7 stores 0.2 and 0.7.
        setSavedValue({.musicVolume = volume, .soundsVolume = soundsVolume()});
    }
    float soundsVolume() const { return savedValue().soundsVolume; }
    void setSoundsVolume(float volume) {
        setSavedValue({.musicVolume = musicVolume(), .soundsVolume = volume});
    }
};

}  // namespace minnow
