#pragma once

#include <vector>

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

/// The kinds of fish that a level's spawn places draw on.
class CharacterCollection final : public DataObject {
public:
    static void Describe(Fields<CharacterCollection>& fields);

    std::string id;
    std::vector<Ref<CharacterConfig>> characters;
};

}  // namespace minnow
