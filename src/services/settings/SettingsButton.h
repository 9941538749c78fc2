/*
 * Gives the three switch buttons one shared behaviour: the base class handles clicks and graphics,
 * and each subclass only picks its item from the settings manager. Clicks go to the item, and the
 * graphics follow the item's signal, so two buttons on one switch stay in step.
 */
#pragma once

#include "services/settings/SettingsManager.h"

namespace engine {
class Button;
}

namespace minnow {

/// Flips one of the player's switches on a click, and shows which way it stands.
class SettingsButton : public Component {
public:
    static void Describe(Fields<SettingsButton>& fields);

protected:
    // Called on enable and on each click, so it must return the same item every time.
    virtual SettingsManager::SettingItem& settingItem() const = 0;

    Ref<SettingsManager> settingsManager;

private:
    void OnEnable() override;
    // Exactly one of the two graphics is active afterwards.
    void Show(bool isOn);

    Ref<Button> _button;
    Ref<Object> _enabledGraphic;
    Ref<Object> _disableGraphics;
};

class SoundSettingsButton final : public SettingsButton {
    SettingsManager::SettingItem& settingItem() const override { return settingsManager->sound(); }
};

class MusicSettingsButton final : public SettingsButton {
    SettingsManager::SettingItem& settingItem() const override { return settingsManager->music(); }
};

class HapticSettingsButton final : public SettingsButton {
    SettingsManager::SettingItem& settingItem() const override { return settingsManager->haptic(); }
};

}  // namespace minnow
