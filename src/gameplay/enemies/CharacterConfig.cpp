/*
 * Registers the content fields of one kind of fish, of which only the id and the label carry a
 * rule against being empty.
 */
#include "gameplay/enemies/CharacterConfig.h"

#include "engine/ui/images/Sprite.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

void CharacterConfig::Describe(Fields<CharacterConfig>& fields) {
    fields.Data("id", &CharacterConfig::id).NotEmpty();
    fields.Data("view", &CharacterConfig::view);
    fields.Data("icon", &CharacterConfig::icon);
    fields.Data("label", &CharacterConfig::label).NotEmpty();
    fields.Data("description", &CharacterConfig::description);
    fields.Data("isBoss", &CharacterConfig::isBoss);
}

}  // namespace minnow
