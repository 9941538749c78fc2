/*
 * Sorts a view's meshes by distance, then gathers those of equal mesh and surface into batches. A
 * batch takes its place in the order from its nearest copy, so a farther copy may be drawn before
 * a nearer mesh of another batch. The batches point into the view's meshes, which must outlive
 * them.
 */
#include "platform/gl/MeshBatch.h"

namespace engine {
namespace {

std::vector<const MeshDraw*> NearestFirst(const WorldView& view) {
    std::vector<const MeshDraw*> draws;
    draws.reserve(view.meshes.size());
    for (const MeshDraw& draw : view.meshes) {
        draws.push_back(&draw);
    }
    std::ranges::stable_sort(draws, {}, [&](const MeshDraw* draw) {
        // Squared distances sort the same as distances, and spare the root.
        return SqrLength(Vector3(draw->model * Vector4(draw->mesh->bounds().center, 1)) - view.lens.position);
    });
    return draws;
}

}  // namespace

std::vector<MeshBatch> MeshBatch::Of(const WorldView& view) {
    std::vector<MeshBatch> batches;
    const ThinningCone thinning(view);
    for (const MeshDraw* draw : NearestFirst(view)) {
        // A full batch is passed over, so 70 equal meshes make batches of 32, 32 and 6.
        const auto found = std::ranges::find_if(batches, [&](const MeshBatch& batch) {
            return batch.first->mesh == draw->mesh && batch.first->surface == draw->surface &&
                   batch.copies() < kMostCopies;
        });
        MeshBatch& batch = found != batches.end() ? *found : batches.emplace_back(MeshBatch{draw});
        // One copy that may thin is enough to mark the whole batch.
        batch.thins = batch.thins || (draw->surface.caustics > 0 && thinning.MayThin(*draw));
        // glm indexes by column, so the transpose gives rows. The fourth is dropped, which loses
        // nothing while the matrix is affine.
        const Matrix rows = glm::transpose(draw->model);
        const MeshPose& pose = draw->pose;
        // Exactly kVectorsPerCopy vectors, since copies() divides by that number.
        batch.placements.insert(batch.placements.end(), {rows[0], rows[1], rows[2],
                                                         Vector4(pose.phase, pose.wag, pose.waves, pose.turn),
                                                         Vector4(pose.mouth, pose.flap, 0, 0)});
    }
    return batches;
}

}  // namespace engine
