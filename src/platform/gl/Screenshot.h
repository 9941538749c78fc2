#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// The pixels of a drawn frame.
class Screenshot {
public:
    /// Reads them from the framebuffer that is bound for reading.
    explicit Screenshot(Vector2Int size);

    Vector2Int size() const { return _size; }
    /// Counted from the bottom left, like every screen position.
    Color At(Vector2Int pixel) const;

    /// Makes the file's folder too. Throws when it cannot write.
    void SavePng(const std::filesystem::path& file) const;

private:
    Vector2Int _size;
    std::vector<glm::u8vec4> _pixels;  // bottom row first
};

}  // namespace engine
