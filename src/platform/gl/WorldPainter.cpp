#include "platform/gl/WorldPainter.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

constexpr float kDesignHeight = 1920;  // pixels

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void Use(const ShaderProgram& program, const WorldView& view) {
    program.Use();
    program.Set("uViewProj", view.lens.viewProjection());
    program.Set("uEye", view.lens.position);
    program.Set("uTime", view.time);
    program.Set("uDeep", Rgb(view.water.deep));
    program.Set("uGlint", Rgb(view.water.glint));
    program.Set("uShade", Rgb(view.water.shade));
}

void Place(const ShaderProgram& program, const MeshDraw& draw) {
    const MeshPose& pose = draw.pose;
    program.Set("uModel", draw.model);
    program.Set("uSwim", Vector4(pose.phase, pose.wag, pose.waves, pose.turn));
    program.Set("uPose", Vector2(pose.mouth, pose.flap));
    program.Set("uHaze", draw.surface.haze);
}

/// Tint, fade and emission as one premultiplied coat over the lit colour.
Vector4 Coat(const Surface& surface, const Water& water) {
    const Vector3 emission = glm::clamp(Rgb(surface.emission), 0.0f, 1.0f);
    Vector4 coat;
    for (const Vector4& layer :
         {Vector4(Rgb(surface.tint), 1) * surface.tint.a, Vector4(Rgb(water.sand), 1) * surface.fade,
          Vector4(emission, std::max({emission.r, emission.g, emission.b}))}) {
        coat = layer + coat * (1 - layer.a);
    }
    return coat;
}

}  // namespace

WorldPainter::WorldPainter(const std::filesystem::path& shaderFolder, DrawCounts& counts)
    : _toon(shaderFolder, "toon.vert", "toon.frag"),
      _outline(shaderFolder, "toon.vert", "outline.frag"),
      _floor(shaderFolder, "floor.vert", "floor.frag"),
      _decal(shaderFolder, "decal.vert", "decal.frag"),
      _counts(counts) {}

void WorldPainter::Paint(const WorldView& view) {
    _meshes.DropUnused();

    const Vector3 background = Rgb(view.background) * view.background.a;
    glClearColor(background.r, background.g, background.b, view.background.a);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    _water.Bind();

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // Space is left-handed.
    PaintMeshes(view);
    PaintOutlines(view);
    glDisable(GL_CULL_FACE);
    PaintFloors(view);
    PaintDecals(view);
}

void WorldPainter::PaintMeshes(const WorldView& view) {
    Use(_toon, view);
    glCullFace(GL_BACK);
    for (const MeshDraw& draw : view.meshes) {
        Place(_toon, draw);
        _toon.Set("uCoat", Coat(draw.surface, view.water));
        _toon.Set("uShine", Vector2(draw.surface.gloss, draw.surface.caustics));
        _meshes.Of(draw.mesh, *draw.mesh).Draw(_counts);
    }
}

void WorldPainter::PaintOutlines(const WorldView& view) {
    Use(_outline, view);
    glCullFace(GL_FRONT);
    const Vector2 designPixel = Vector2(1 / view.lens.aspect, 1) * (2 * view.outlineScale / kDesignHeight);
    for (const MeshDraw& draw : view.meshes) {
        const Surface& surface = draw.surface;
        if (surface.outlineWidth > 0) {
            Place(_outline, draw);
            _outline.Set("uHull", designPixel * surface.outlineWidth);
            _outline.Set("uInk", Lerp(surface.ink, view.water.sand, surface.fade));
            _meshes.Of(draw.mesh, *draw.mesh).DrawHull(_counts);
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
        _meshes.Of(draw.mesh, *draw.mesh).Draw(_counts);
    }
}

void WorldPainter::PaintDecals(const WorldView& view) {
    Use(_decal, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    _decals.Draw(view.decals, _counts);
    glDisable(GL_DEPTH_TEST);
    _decals.Draw(view.overlays, _counts);
}

}  // namespace engine
