#include "engine/graphics/BlobShadow.h"

#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"

namespace engine {

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Data("size", &BlobShadow::_size);
    fields.Data("opacity", &BlobShadow::_opacity).Between(0, 1);
}

void BlobShadow::Draw(Viewer& viewer) {
    const Vector3 position = transform().position();
    const Vector3 scale = transform().worldScale();
    const Vector2 reach = _size * Vector2(scale.x, scale.z) * 0.5f;
    if (!viewer.Sees({position.x, 0, position.z}, glm::length(reach))) {
        return;
    }
    // Only the heading counts, so that a rolling fish or a spinning coin keeps its shadow.
    const Vector3 ahead = transform().forward();
    const Quaternion heading = LookRotation({ahead.x, 0, ahead.z});
    viewer.view().AddShadow(position, heading * kRight * reach.x, heading * kForward * reach.y, _opacity);
}

}  // namespace engine
