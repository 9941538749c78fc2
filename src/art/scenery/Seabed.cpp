/*
 * Splits the ground around a level's water into floor tiles and smaller prop chunks, and lofts
 * their meshes as they come into view. The constructor only sorts the props into chunks and
 * guesses their bounds; Draw tests these against the frustum, makes what is lacking and keeps it.
 * Floor tiles read the props of all chunks for their shading, so a chunk must keep its props even
 * after its own mesh is made.
 */
#include "art/scenery/Seabed.h"

#include "engine/base/PoseMatrix.h"

namespace minnow {
namespace {

constexpr float kChunkSize = 7;
constexpr float kTileSize = 14;       // a floor has few triangles, so it comes in fewer pieces
constexpr int kFloorCells = 20;       // along a tile's side
constexpr float kMeadowReach = 2.2f;  // units from a large prop
constexpr float kLargeRadius = 0.75f;

/// Rolls between -1 and 1 over a dozen units.
float SlowNoise(Vector2 point) {
    return 0.6f * std::sin(point.x * 0.41f + 1.7f * std::sin(point.y * 0.23f)) *
               std::sin(point.y * 0.33f + 1.3f * std::sin(point.x * 0.19f) + 1) +
           0.4f * std::sin(point.x * 0.83f + point.y * 0.57f);
}

/// Contact shade, meadow and sand tone, as the floor's shader takes them.
Vector3 FloorTones(Vector2 point, const std::vector<const PlacedProp*>& props) {
    // The strongest prop counts, not the sum, so a cluster gets no darker than its darkest member.
    // Gaps run from the prop's rim and are negative beneath it: shade is full from 0.3 inside the
    // rim and gone 0.75 outside.
    float shade = 0;
    float near = 0;
    for (const PlacedProp* prop : props) {
        const float gap = glm::distance(point, prop->spot()) - prop->radius();
        const float bulk = std::min(prop->radius(), 1.0f) * prop->model->shade;
        shade = std::max(shade, bulk * (1 - glm::smoothstep(-0.3f, 0.75f, gap)));
        // Bulk includes the model's shade, so a prop of radius 2 with a shade of 0.5 has a bulk of
        // 0.5 and grows no meadow.
        if (bulk >= kLargeRadius) {
            near = std::max(near, 1 - glm::smoothstep(-0.2f, kMeadowReach, gap));
        }
    }
    // The meadow samples the noise at another scale and offset, so its patches don't follow those
    // of the sand. With noise at 0, bare floor gets a sand tone of 0.85, and the floor under a
    // large prop 0.1 with a meadow of 0.8.
    return {shade, 0.8f * near + 0.15f * SlowNoise(point * 1.3f + 40.0f),
            Clamp01(0.85f - 0.75f * near + 0.35f * SlowNoise(point))};
}

/// How many squares of that size it takes to cover the ground.
Vector2Int SquaresOver(const Rect& ground, float size) {
    // The cast rounds down, hence the extra one: 50 units in squares of 7 take 8. An exact
    // multiple gets a spare square, 98 units taking 15.
    return Vector2Int(ground.size / size) + 1;
}

}  // namespace

Seabed::Seabed(const FloorPlan& plan) : _biome(plan.biome) {
    const Shore shore(plan);
    const Rect ground{shore.bounds().min() - kSceneryMargin, shore.bounds().size + 2 * kSceneryMargin};
    const Vector2Int tiles = SquaresOver(ground, kTileSize);
    for (int i = 0; i < tiles.x * tiles.y; ++i) {
        _tiles.push_back(
            {{ground.min() + Vector2(i % tiles.x, i / tiles.x) * kTileSize, Vector2(kTileSize)}});
    }

    const Vector2Int count = SquaresOver(ground, kChunkSize);
    _chunks.resize(static_cast<std::size_t>(count.x * count.y));
    for (const PlacedProp& prop : Dress(plan, shore)) {
        // Clamped, so that a prop standing beyond the ground joins a chunk at the border instead
        // of indexing outside the vector.
        const Vector2Int cell =
            glm::clamp(Vector2Int((prop.spot() - ground.min()) / kChunkSize), {}, count - 1);
        Chunk& chunk = _chunks[cell.y * count.x + cell.x];
        chunk.props.push_back(prop);
        // A generous guess, until the mesh is there to measure.
        chunk.bounds.center = OnFloor(ground.min() + (Vector2(cell) + 0.5f) * kChunkSize, 2);
        // The guess must not be too small: a chunk whose guess stays out of view is never lofted,
        // and so never measured.
        const Vector3 reach = glm::abs(prop.position - chunk.bounds.center) + 2 * prop.radius() + 1.0f;
        chunk.bounds.extents = glm::max(chunk.bounds.extents, reach);
    }
    // From here on, a chunk's index no longer tells its cell.
    std::erase_if(_chunks, [](const Chunk& chunk) { return chunk.props.empty(); });
}

void Seabed::Draw(WorldView& view) {
    const Frustum frustum(view.lens);
    for (Chunk& chunk : _chunks) {
        if (!chunk.mesh && frustum.Touches(chunk.bounds)) {
            chunk.mesh = LoftProps(chunk.props);
            chunk.bounds = chunk.mesh->bounds();
        }
        // Tested again, as the measured bounds may miss the view that the guess touched. The mesh
        // is kept for later all the same.
        if (chunk.mesh && frustum.Touches(chunk.bounds)) {
            view.meshes.push_back({.mesh = chunk.mesh, .surface = kPropSurface});
        }
    }
    for (Tile& tile : _tiles) {
        if (frustum.Touches(Bounds{OnFloor(tile.ground.center()), OnFloor(tile.ground.size / 2.0f)})) {
            if (!tile.mesh) {
                tile.mesh = LoftFloor(tile.ground);
            }
            view.floors.push_back({.mesh = tile.mesh});
        }
    }
}

SharedMesh Seabed::LoftFloor(const Rect& ground) const {
    std::vector<const PlacedProp*> nearby;
    for (const Chunk& chunk : _chunks) {
        for (const PlacedProp& prop : chunk.props) {
            // Clamping the spot to the tile gives the tile's nearest point, so the gap is 0 for
            // props on it. Props beyond the tile's edge must count too, or shade and meadow would
            // break off at the seams. No tone reaches farther from a rim than kMeadowReach, so the
            // rest can be left out.
            const float gap = glm::distance(prop.spot(), glm::clamp(prop.spot(), ground.min(), ground.max()));
            if (prop.position.y == 0 && gap < prop.radius() + kMeadowReach) {
                nearby.push_back(&prop);
            }
        }
    }
    Loft loft;
    loft.Sheet(kFloorCells, kFloorCells, [&](int row, int column) {
        const Vector2 point =
            ground.min() + ground.size * Vector2(Share(column, kFloorCells), Share(row, kFloorCells));
        return MeshVertex{.position = OnFloor(point), .normal = kUp, .color = FloorTones(point, nearby)};
    });
    return std::move(loft).Finish();
}

SharedMesh Seabed::LoftProps(const std::vector<PlacedProp>& props) const {
    Loft loft;
    for (const PlacedProp& prop : props) {
        // The pose is baked into the vertices, which puts the merged mesh in world coordinates.
        loft.Stamp(_biome->LoftOf(*prop.model, prop.variant),
                   PoseMatrix(prop.position, Euler({0, prop.yaw, 0}), prop.scale));
    }
    return std::move(loft).Finish();
}

}  // namespace minnow
