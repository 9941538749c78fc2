#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Decal.h"
#include "platform/gl/DrawCounts.h"

namespace engine {

/// Draws any number of decals, in their order, with one call.
class DecalBatch {
public:
    DecalBatch();
    DecalBatch(const DecalBatch&) = delete;
    DecalBatch& operator=(const DecalBatch&) = delete;
    ~DecalBatch();

    void Draw(std::span<const Decal> decals, DrawCounts& counts);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        Vector4 shape;
        Color innerColor;
        Vector3 dashes;
    };

    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    std::vector<Vertex> _vertices;  // kept for its capacity
};

}  // namespace engine
