#pragma once

#include "core/modules/IModule.h"
#include "core/saves/TheSaveProperty.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioMixer;
}

namespace minnow {

class HapticModule;

/// The player's three switches: sound, music and haptics. It lives on the cross-scene object.
class SettingsManager final : public Component, public ICrossSceneModule {
public:
    /// One saved switch, on until the player turns it off.
    class SettingItem {
    public:
        SettingItem(std::string key, std::function<void(bool)> apply);

        const std::string& key() const { return _enabledProperty.key(); }
        bool isEnabled() const { return _enabledProperty.value(); }
        void setIsEnabled(bool enabled);
        void Enable() { setIsEnabled(true); }
        void Disable() { setIsEnabled(false); }
        void Switch() { setIsEnabled(!isEnabled()); }
        /// Puts the saved state into effect.
        void Apply() const { _onChangeInternal(isEnabled()); }

        TheSignal<bool> onChange;

    private:
        TheSaveProperty<bool> _enabledProperty;
        std::function<void(bool)> _onChangeInternal;
    };

    static constexpr const char* soundVolume = "SoundsVolume";
    static constexpr const char* musicVolume = "MusicVolume";

    static void Describe(Fields<SettingsManager>& fields);

    SettingsManager();

    SettingItem& sound() { return _sound; }
    SettingItem& music() { return _music; }
    SettingItem& haptic() { return _haptic; }

private:
    void OnFirstFrame() override;
    void SetAudible(const char* parameter, bool audible);

    Ref<AudioMixer> _mixer;  // not the sliders' mixer, or each would undo the other
    Ref<HapticModule> _hapticModule;

    SettingItem _sound;
    SettingItem _music;
    SettingItem _haptic;
};

}  // namespace minnow
