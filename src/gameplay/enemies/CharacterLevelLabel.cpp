/*
 * Writes the fish's level into a text once, on creation, so the level must be set before then and
 * a later change does not show.
 */
#include "gameplay/enemies/CharacterLevelLabel.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

void CharacterLevelLabel::Describe(Fields<CharacterLevelLabel>& fields) {
    fields.Data("_character", &CharacterLevelLabel::_character);
    fields.Data("_label", &CharacterLevelLabel::_label);
}

void CharacterLevelLabel::OnCreate() {
    _label->setText(std::to_string(_character->level()));
}

}  // namespace minnow
