/*
 * Turns the object each frame by the smallest rotation that brings its up onto the axis.
 */
#include "services/cameras/AlignToAxis.h"

#include "engine/scene/Object.h"

namespace minnow {

void AlignToAxis::Describe(Fields<AlignToAxis>& fields) {
    fields.Data("alignmentAxis", &AlignToAxis::alignmentAxis);
}

void AlignToAxis::OnFrame() {
    const Quaternion shortestTurn(transform().up(), Normalized(alignmentAxis));
    // The result feeds the next frame, so rounding errors would build up without normalizing.
    transform().setRotation(glm::normalize(shortestTurn * transform().rotation()));
}

}  // namespace minnow
