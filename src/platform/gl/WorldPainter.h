#pragma once

#include <filesystem>

#include "engine/graphics/WorldView.h"
#include "platform/gl/DecalBatch.h"
#include "platform/gl/GpuCopies.h"
#include "platform/gl/MeshBatch.h"
#include "platform/gl/MeshBuffers.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/WaterTexture.h"

namespace engine {

/// Draws a view of the world: meshes, their outlines, the floor behind them, then what is see-through.
class WorldPainter {
public:
    WorldPainter(const std::filesystem::path& shaderFolder, DrawCounts& counts);

    /// Fills the bound framebuffer. It leaves blending on, and the depth test and face culling off.
    void Paint(const WorldView& view);

private:
    void PaintMeshes(const WorldView& view, std::span<const MeshBatch> batches, bool dappled);
    void PaintOutlines(const WorldView& view, std::span<const MeshBatch> batches);
    void PaintFloors(const WorldView& view);
    /// Those that meshes in front of them hide.
    void PaintDecals(const WorldView& view);
    /// The outlines of see-through meshes, where something else hides them.
    void PaintSeenThrough(const WorldView& view, std::span<const MeshBatch> batches);
    /// Over everything.
    void PaintOverlays(const WorldView& view);

    ShaderProgram _toon;
    ShaderProgram _dappledToon;
    ShaderProgram _thinningToon;
    ShaderProgram _outline;
    ShaderProgram _thinningOutline;
    ShaderProgram _floor;
    ShaderProgram _decal;
    WaterTexture _water;
    GpuCopies<Mesh, MeshBuffers> _meshes;
    DecalBatch _decals;
    DrawCounts& _counts;
};

}  // namespace engine
