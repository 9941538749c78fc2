#pragma once

#include "engine/base/Math.h"
#include "engine/content/EnumNames.h"

namespace engine {

/// One of the nine places in a box.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

inline EnumNames<Alignment> NamesOf(Alignment) {
    using enum Alignment;
    return {{"bottomLeft", BottomLeft}, {"bottom", Bottom}, {"bottomRight", BottomRight}, {"left", Left},
            {"center", Center},         {"right", Right},   {"topLeft", TopLeft},         {"top", Top},
            {"topRight", TopRight}};
}

/// The place in shares of the box, from its bottom left.
inline Vector2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
