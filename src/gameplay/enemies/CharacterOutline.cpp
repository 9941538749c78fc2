/*
 * Colours a fish's outline from a shared set of colours. The named setters go through ChangeColor,
 * which also switches the outline on, so choosing a colour after Disable is enough to show it
 * again.
 */
#include "gameplay/enemies/CharacterOutline.h"

#include "engine/content/Fields.h"

namespace minnow {

void CharacterOutlineConfig::Describe(Fields<CharacterOutlineConfig>& fields) {
    fields.Data("targetColor", &CharacterOutlineConfig::targetColor);
    fields.Data("availableColor", &CharacterOutlineConfig::availableColor);
    fields.Data("unAvailableColor", &CharacterOutlineConfig::unAvailableColor);
}

void CharacterOutline::Describe(Fields<CharacterOutline>& fields) {
    fields.Data("_outline", &CharacterOutline::_outline);
    fields.Data("_config", &CharacterOutline::_config);
}

void CharacterOutline::ChangeColor(Color color) {
    _outline->setEnabled(true);
    _outline->setColor(color);
}

}  // namespace minnow
