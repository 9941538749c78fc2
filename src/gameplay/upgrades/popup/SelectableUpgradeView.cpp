/*
 * Ties a card's face to its reel. RotateToConfig writes the chosen upgrade to the face and hands
 * the same config to the rotator, which covers and reveals that face. The button is switched off
 * by SetPreRotate and on again by OnRotationEnded. A tap leaves as onSelect, with the card and its
 * config.
 */
#include "gameplay/upgrades/popup/SelectableUpgradeView.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"

namespace minnow {
namespace {

/// The description, and beneath it the upgrade's size, large and in the colour of its rarity.
std::string CardText(const SelectableUpgradeConfig& config) {
    std::string size = config.GetBuffString();
    // Spaces go first, so a size of nothing but spaces also counts as empty, and "+ 10 %" shows as
    // "+10%".
    std::erase(size, ' ');
    if (size.empty()) {
        return config.description;
    }
    const Color color = SelectUpgradeSettings::data()->GetRarityVisualData(config.rarity).baseColor;
    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, printed as 80. Two digits hold for
    // channels from 0 to 1.
    const auto byte = [](float channel) { return static_cast<int>(channel * 255 + 0.5f); };
    return fmt::format("{}\n<size=210%><color=#{:02X}{:02X}{:02X}>{}</color></size>", config.description,
                       byte(color.r), byte(color.g), byte(color.b), size);
}

}  // namespace

void SelectableUpgradeView::Describe(Fields<SelectableUpgradeView>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_icon", &SelectableUpgradeView::_icon);
    fields.Data("_description", &SelectableUpgradeView::_description);
    fields.Data("_button", &SelectableUpgradeView::_button);
    fields.Data("_selectableUpgradeViewRotator", &SelectableUpgradeView::_selectableUpgradeViewRotator);
}

void SelectableUpgradeView::OnEnable() {
    InjectableMono::OnEnable();
    _button->onClick.AddListener(whileEnabled(), [this] { OnClick(); });
}

void SelectableUpgradeView::SetPreRotate() {
    _button->setInteractable(false);
    rotator().SetPreRotate();
}

void SelectableUpgradeView::RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration,
                                           float slowDownDuration, TweenCallback onEnd) {
    SetConfig(config);
    rotator().RotateToConfig(config, duration, slowDownDuration, std::move(onEnd));
}

// The config must not be null, since its icon and text are read at once.
void SelectableUpgradeView::SetConfig(Ref<SelectableUpgradeConfig> config) {
    _config = config;
    _icon->setSprite(config->icon);
    _description->setText(CardText(*config));
}

void SelectableUpgradeView::OnRotationEnded(bool kill) {
    _button->setInteractable(true);
    rotator().OnRotationEnded(kill);
}

void SelectableUpgradeView::OnClick() {
    // Null until the first SetConfig; a tap before that is dropped.
    if (_config) {
        onSelect.Dispatch(this, _config);
    }
}

}  // namespace minnow
