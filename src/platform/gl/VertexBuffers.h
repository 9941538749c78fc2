#pragma once

#include <cstddef>
#include <span>

namespace engine {

/// A place in the bound buffer, in the guise of the pointer that OpenGL asks for.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Says that a vertex shader's input `location` is the floats at `offset` in each vertex of the bound buffer.
void DeclareAttribute(unsigned location, int floats, std::size_t offset, std::size_t vertexSize);

/// Binds `buffer` and replaces what it holds, for one frame's use.
void StreamInto(unsigned target, unsigned buffer, std::span<const std::byte> bytes);

}  // namespace engine
