/*
 * Paints a 512 by 512 texture on the CPU, with a different pattern in each of its four channels,
 * and uploads it. Hashed values on grids that wrap feed all the patterns, which is what lets the
 * texture repeat without a seam. Each use of the hash has a seed of its own, so that the patterns
 * do not line up.
 */
#include "platform/gl/WaterTexture.h"

#include <cstdint>

#include <GLES3/gl3.h>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int kSize = 512;

/// A fixed number from 0 to 1 for each cell of a grid that repeats every `cells`.
float CellValue(Vector2Int cell, int cells, std::uint32_t seed) {
    // Adding cells first keeps the remainder from going negative: of 7 cells, -1 becomes 6 and 7
    // becomes 0. This holds down to -cells.
    const glm::uvec2 wrapped = (cell + cells) % cells;
    std::uint32_t hash = wrapped.x * 374761393u + wrapped.y * 668265263u + seed * 2246822519u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 0xFFFF;
}

// Uses up two seeds, so the one after seed must stay free: 3 takes 4 as well, and 10 takes 11.
Vector2 CellPoint(Vector2Int cell, int cells, std::uint32_t seed) {
    return {CellValue(cell, cells, seed), CellValue(cell, cells, seed + 1)};
}

float Noise(Vector2 uv, int cells, std::uint32_t seed) {
    const Vector2 point = uv * static_cast<float>(cells);
    const Vector2Int cell = glm::floor(point);
    // Smoothing levels the slope at cell borders, which would otherwise show as creases.
    const Vector2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) {
        return glm::mix(CellValue(cell + Vector2Int(0, y), cells, seed),
                        CellValue(cell + Vector2Int(1, y), cells, seed), share.x);
    };
    return glm::mix(row(0), row(1), share.y);
}

/// Bright where two or more scattered points are about equally near.
float CausticWeb(Vector2 uv) {
    constexpr int kCells = 7;
    const Vector2 warp = Vector2(Noise(uv, 10, 1), Noise(uv, 10, 2)) - 0.5f;
    const Vector2 point = uv * static_cast<float>(kCells) + warp * 0.5f;
    const Vector2Int corner = glm::round(point);
    float nearest = 0;
    float all = 0;
    for (int y = -2; y < 2; ++y) {
        for (int x = -2; x < 2; ++x) {
            const Vector2Int cell = corner + Vector2Int(x, y);
            const Vector2 site = Vector2(cell) + 0.1f + 0.8f * CellPoint(cell, kCells, 3);
            const float pull = std::exp(-9 * glm::distance(point, site));
            nearest = std::max(nearest, pull);
            all += pull;
        }
    }
    // Near 0 beside a single site. Two equal pulls give 1 - 1/2 = 0.5 and a result of about 0.93;
    // three give 0.67 and slightly over 1, which PaintTexels clamps.
    const float edge = 1 - nearest / all;
    return 0.75f * glm::smoothstep(0.3f, 0.52f, edge) + 0.4f * edge;
}

float Ripples(Vector2 uv) {
    // 20 and 5 are whole numbers, so the stripes meet at the tile's edges.
    const float phase = glm::fract(20 * uv.y + 5 * uv.x + 2.2f * Noise(uv, 5, 7));
    const float saw = glm::smoothstep(0.0f, 0.75f, phase) - glm::smoothstep(0.75f, 1.0f, phase);
    return glm::mix(0.5f, saw, glm::smoothstep(0.2f, 0.6f, Noise(uv, 4, 8)));
}

float Grains(Vector2 uv) {
    constexpr int kCells = 48;
    const Vector2 point = uv * static_cast<float>(kCells);
    const Vector2Int cell = glm::floor(point);
    if (CellValue(cell, kCells, 9) > 1.0f / 6) {
        return 0.5f;
    }
    // The centre stays within 0.3 to 0.7 and the grain ends 0.24 from it, so it does not cross
    // into a neighbouring cell.
    const float distance = glm::distance(glm::fract(point), 0.3f + 0.4f * CellPoint(cell, kCells, 10));
    const float tone = CellValue(cell, kCells, 12) < 0.5f ? 0.0f : 1.0f;
    return glm::mix(tone, 0.5f, glm::smoothstep(0.1f, 0.24f, distance));
}

std::vector<glm::u8vec4> PaintTexels() {
    std::vector<glm::u8vec4> texels;
    texels.reserve(std::size_t{kSize} * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vector2 uv = Vector2(x, y) / static_cast<float>(kSize);
            const float softNoise = 0.7f * Noise(uv, 6, 5) + 0.3f * Noise(uv, 16, 6);
            const Vector4 texel{CausticWeb(uv), softNoise, Ripples(uv), Grains(uv)};
            // The added half rounds: 0.5 gives 128, and 1 gives 255.5, cut to 255.
            texels.emplace_back(glm::clamp(texel, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return texels;
}

}  // namespace

WaterTexture::WaterTexture() {
    // Painted on first use and kept, so later instances only upload.
    static const std::vector<glm::u8vec4> kTexels = PaintTexels();
    glGenTextures(1, &_texture);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, kTexels.data());
    // The floor is never seen from so far that a texel shrinks much below a pixel, so it needs no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

WaterTexture::~WaterTexture() {
    glDeleteTextures(1, &_texture);
}

void WaterTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace engine
