/*
 * Opens the popup and ties it to one boss: the health bar gets the boss's health module, and the
 * label the name from its config. Calling it again with another boss replaces both.
 */
#include "flow/levels/gates/BossFightPopup.h"

#include "engine/ui/Text.h"
#include "gameplay/combat/bars/HealthBar.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

void BossFightPopup::Describe(Fields<BossFightPopup>& fields) {
    fields.Extends<BasePopup>();
    fields.Data("_healthBar", &BossFightPopup::_healthBar);
    fields.Data("_nameLabel", &BossFightPopup::_nameLabel);
}

void BossFightPopup::Show(CharacterView& boss) {
    Show();
    _healthBar->SetHealth(boss.healthModule());
    _nameLabel->setText(boss.config().label);
}

}  // namespace minnow
