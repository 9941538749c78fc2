#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Pixels in rows from the top, with no gaps.
struct Bitmap {
    Vector2Int size;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
