#pragma once

#include "core/Engine.h"
#include "engine/content/EnumNames.h"

namespace minnow {

/// How good an upgrade or a talent is, from the most common up.
enum class Rarity { Fine, Rare, Epic };

inline EnumNames<Rarity> NamesOf(Rarity) {
    return {{"Fine", Rarity::Fine}, {"Rare", Rarity::Rare}, {"Epic", Rarity::Epic}};
}

}  // namespace minnow
