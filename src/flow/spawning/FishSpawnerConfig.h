#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "gameplay/enemies/CharacterConfig.h"

namespace minnow {

/// Sets of fishes for a spawner to choose from.
class FishSpawnerConfig final : public DataObject {
public:
    static void Describe(Fields<FishSpawnerConfig>& fields) {
        fields.Data("collections", &FishSpawnerConfig::collections);
    }

    std::vector<std::vector<Ref<CharacterConfig>>> collections;
};

}  // namespace minnow
