#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"

namespace engine {
class Sprite;
}

namespace minnow {

class CharacterView;

/// One kind of fish: its template, and what the player is told about it.
class CharacterConfig final : public DataObject {
public:
    static void Describe(Fields<CharacterConfig>& fields);

    std::string id;
    Ref<CharacterView> view;
    Ref<Sprite> icon;
    std::string label;
    std::string description;
    bool isBoss = false;
};

}  // namespace minnow
