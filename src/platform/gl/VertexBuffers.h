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

/// Declares a vertex shader's inputs at locations 0, 1, 2… in the order of `Add`, each a member of the
/// `Vertex`s in the bound buffer, so that no size or offset is written by hand:
///
///     VertexLayout<Vertex>().Add(&Vertex::position).Add(&Vertex::uv);
template <class Vertex>
class VertexLayout {
public:
    /// A member of floats. `floats` may reach past it into the members after it.
    template <class Member>
    VertexLayout& Add(Member Vertex::*member, int floats = sizeof(Member) / sizeof(float)) {
        static_assert(sizeof(Member) % sizeof(float) == 0, "a vertex input is made of floats");
        const Vertex probe{};
        const auto offset =
            reinterpret_cast<const std::byte*>(&(probe.*member)) - reinterpret_cast<const std::byte*>(&probe);
        DeclareAttribute(_location++, floats, static_cast<std::size_t>(offset), sizeof(Vertex));
        return *this;
    }

private:
    unsigned _location = 0;
};

/// Binds `buffer` and replaces what it holds, for one frame's use.
void StreamInto(unsigned target, unsigned buffer, std::span<const std::byte> bytes);

}  // namespace engine
