/*
 * Paints one view in a fixed order of passes that share the depth buffer and OpenGL state. Paint
 * clears, groups the meshes into batches once, then draws meshes, outlines and floors unblended,
 * so that floors are tested against depth already written. Decals and overlays blend on top, and
 * last come the rims of meshes marked as seen through. Passes rely on state left by those before
 * them, such as culling and the depth test, so their order matters.
 */
#include "platform/gl/WorldPainter.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr float kDesignHeight = 1920;  // pixels

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Uniforms stay with their program, so one call per pass is enough even when the pass switches
// away and back.
void Use(const ShaderProgram& program, const WorldView& view) {
    program.Use();
    program.Set("uViewProj", view.lens.viewProjection());
    program.Set("uEye", view.lens.position);
    program.Set("uTime", view.time);
    program.Set("uDeep", Rgb(view.water.deep));
    program.Set("uGlint", Rgb(view.water.glint));
    program.Set("uShade", Rgb(view.water.shade));
    program.Set("uClearingSpan", view.clearingSpan);
}

/// Tint, fade and emission as one premultiplied coat over the lit colour.
Vector4 Coat(const Surface& surface, const Water& water) {
    // Clamped so that the layer's alpha, its strongest channel, stays within 1 and the factor
    // below does not turn negative.
    const Vector3 emission = glm::clamp(Rgb(surface.emission), 0.0f, 1.0f);
    Vector4 coat;
    for (const Vector4& layer :
         {Vector4(Rgb(surface.tint), 1) * surface.tint.a, Vector4(Rgb(water.sand), 1) * surface.fade,
          Vector4(emission, std::max({emission.r, emission.g, emission.b}))}) {
        // Each layer covers the ones before: a white tint at alpha 0.5 gives 0.5 throughout, and a
        // fade of 0.5 then leaves 0.25 of white plus half the sand, with alpha 0.75.
        coat = layer + coat * (1 - layer.a);
    }
    return coat;
}

}  // namespace

WorldPainter::WorldPainter(const std::filesystem::path& shaderFolder, DrawCounts& counts)
    : _toon(shaderFolder, "toon.vert", "toon.frag"),
      _dappledToon(shaderFolder, "toon.vert", "toon.frag", "DAPPLED"),
      _thinningToon(shaderFolder, "toon.vert", "toon.frag", "DAPPLED THINNING"),
      _outline(shaderFolder, "toon.vert", "outline.frag", "HULL"),
      _thinningOutline(shaderFolder, "toon.vert", "outline.frag", "HULL THINNING"),
      _floor(shaderFolder, "floor.vert", "floor.frag"),
      _decal(shaderFolder, "decal.vert", "decal.frag"),
      _counts(counts) {}

void WorldPainter::Paint(const WorldView& view) {
    _meshes.DropUnused();

    const Vector3 background = Rgb(view.background) * view.background.a;
    glClearColor(background.r, background.g, background.b, view.background.a);
    // Clearing obeys the scissor and the depth mask, and PaintDecals leaves the mask off, so both
    // are reset first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    _water.Bind();

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // Space is left-handed.
    const std::vector<MeshBatch> batches = MeshBatch::Of(view);
    PaintMeshes(view, batches, false);
    PaintMeshes(view, batches, true);
    PaintOutlines(view, batches);
    glDisable(GL_CULL_FACE);
    PaintFloors(view);
    PaintDecals(view);
    PaintOverlays(view);
    PaintSeenThrough(view, batches);
}

// Draws either the batches whose surfaces have caustics or those that have none; every copy in a
// batch takes the surface of the first.
void WorldPainter::PaintMeshes(const WorldView& view, std::span<const MeshBatch> batches, bool dappled) {
    // Each program that the pass may switch to takes the view; the last one stays in use.
    if (dappled) {
        Use(_thinningToon, view);
    }
    Use(dappled ? _dappledToon : _toon, view);
    const ShaderProgram* inUse = dappled ? &_dappledToon : &_toon;
    glCullFace(GL_BACK);
    for (const MeshBatch& batch : batches) {
        const auto& [mesh, model, surface, pose] = *batch.first;
        if ((surface.caustics > 0) == dappled) {
            const ShaderProgram& program = !dappled ? _toon : batch.thins ? _thinningToon : _dappledToon;
            if (std::exchange(inUse, &program) != &program) {
                program.Use();
            }
            program.Set("uPlacements", batch.placements);
            program.Set("uHaze", surface.haze);
            program.Set("uCoat", Coat(surface, view.water));
            program.Set("uShine", Vector2(surface.gloss, surface.caustics));
            program.Set("uClearing", view.clearing);
            _meshes.Of(mesh, *mesh).Draw(batch.copies(), _counts);
        }
    }
}

void WorldPainter::PaintOutlines(const WorldView& view, std::span<const MeshBatch> batches) {
    Use(_thinningOutline, view);
    Use(_outline, view);
    const ShaderProgram* inUse = &_outline;
    // Only the far side of the widened hull is drawn; the mesh's own depth hides it except around
    // the edge.
    glCullFace(GL_FRONT);
    // Clip space is 2 high, so at scale 1 a design pixel is 2 / 1920, about 0.00104. At an aspect
    // of 0.5 the x step doubles to 0.00208, to look equally wide.
    const Vector2 designPixel = Vector2(1 / view.lens.aspect, 1) * (2 * view.outlineScale / kDesignHeight);
    for (const MeshBatch& batch : batches) {
        const auto& [mesh, model, surface, pose] = *batch.first;
        if (surface.outlineWidth > 0) {
            // Only scenery thins out in front of the player.
            const ShaderProgram& program = batch.thins ? _thinningOutline : _outline;
            if (std::exchange(inUse, &program) != &program) {
                program.Use();
            }
            program.Set("uPlacements", batch.placements);
            program.Set("uHaze", surface.haze);
            program.Set("uHull", designPixel * surface.outlineWidth);
            // The ink fades into the sand along with the mesh: at a fade of 1 only sand is left.
            program.Set("uInk", Lerp(surface.ink, view.water.sand, surface.fade));
            program.Set("uClearing", view.clearing);
            _meshes.Of(mesh, *mesh).DrawHull(batch.copies(), _counts);
        }
    }
}

void WorldPainter::PaintFloors(const WorldView& view) {
    Use(_floor, view);
    _floor.Set("uSand", Rgb(view.water.sand));
    _floor.Set("uSandLow", Rgb(view.water.sandLow));
    _floor.Set("uMeadow", Rgb(view.water.meadow));
    for (const MeshDraw& draw : view.floors) {
        _floor.Set("uModel", draw.model);
        _meshes.Of(draw.mesh, *draw.mesh).Draw(1, _counts);
    }
}

void WorldPainter::PaintDecals(const WorldView& view) {
    Use(_decal, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Decals are tested against the meshes but write no depth, so they do not cut into one
    // another.
    glDepthMask(GL_FALSE);
    _decals.Draw(view.decals, _counts);
}

void WorldPainter::PaintOverlays(const WorldView& view) {
    Use(_decal, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without the test, nothing painted earlier hides an overlay.
    glDisable(GL_DEPTH_TEST);
    _decals.Draw(view.overlays, _counts);
}

void WorldPainter::PaintSeenThrough(const WorldView& view, std::span<const MeshBatch> batches) {
    const auto seenThrough = [](const MeshBatch& batch) {
        return batch.first->surface.seenThrough && batch.first->surface.outlineWidth > 0;
    };
    if (std::ranges::none_of(batches, seenThrough)) {
        return;
    }
    Use(_outline, view);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const Vector2 designPixel = Vector2(1 / view.lens.aspect, 1) * (2 * view.outlineScale / kDesignHeight);
    // First the body itself is pulled to the near plane, so that only the rim of the hull around it passes
    // the test that follows, over whatever lies in front of it or flashes over it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    // Always passing lets the body stamp its depth even where a nearer mesh stands; the range
    // below squeezes every depth to 0.
    glDepthFunc(GL_ALWAYS);
    glDepthRangef(0, 0);
    glCullFace(GL_BACK);
    for (const MeshBatch& batch : batches) {
        if (!seenThrough(batch)) {
            continue;
        }
        _outline.Set("uPlacements", batch.placements);
        // The zero clearing also holds for the second loop, which does not set it. The hull at
        // zero width is the body's own shape.
        _outline.Set("uClearing", Vector4(0));
        _outline.Set("uHull", Vector2(0));
        _meshes.Of(batch.first->mesh, *batch.first->mesh).DrawHull(batch.copies(), _counts);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    // The hull's depth is squeezed to 0 too: on a stamped body 0 < 0 fails, while elsewhere 0
    // passes against, say, 0.6. All bodies are stamped before any rim, so no rim runs across
    // another marked body.
    glDepthFunc(GL_LESS);
    glCullFace(GL_FRONT);
    for (const MeshBatch& batch : batches) {
        if (!seenThrough(batch)) {
            continue;
        }
        const Surface& surface = batch.first->surface;
        _outline.Set("uPlacements", batch.placements);
        _outline.Set("uHaze", surface.haze);
        _outline.Set("uHull", designPixel * surface.outlineWidth);
        _outline.Set("uInk", Lerp(surface.ink, view.water.sand, surface.fade));
        _meshes.Of(batch.first->mesh, *batch.first->mesh).DrawHull(batch.copies(), _counts);
    }
    // Restores the full depth range, which the other passes count on and do not set.
    glDepthRangef(0, 1);
    glDisable(GL_CULL_FACE);
}

}  // namespace engine
