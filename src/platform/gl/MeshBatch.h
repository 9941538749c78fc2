#pragma once

#include <vector>

#include "engine/graphics/WorldView.h"

namespace engine {

/// Copies of one mesh with one surface, which a single call draws: a shoal, a row of coins.
struct MeshBatch {
    // toon.vert has room for this many.
    static constexpr int kMostCopies = 32;
    static constexpr int kVectorsPerCopy = 5;

    /// Groups a view's meshes, nearest first, so that the depth test saves painting what they hide.
    static std::vector<MeshBatch> Of(const WorldView& view);

    int copies() const { return static_cast<int>(placements.size()) / kVectorsPerCopy; }

    const MeshDraw* first;
    std::vector<Vector4> placements;  // of each copy: three rows of its matrix, then its pose
    bool thins = false;               // scenery, of which a copy may stand before the clearing
};

}  // namespace engine
