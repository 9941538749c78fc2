/*
 * Records the world rotation at creation and writes it back late in each frame.
 */
#include "services/views/RotationFreezer.h"

#include "engine/scene/Object.h"

namespace minnow {

void RotationFreezer::OnCreate() {
    _targetRotation = transform().rotation();
}

void RotationFreezer::OnLateFrame() {
    transform().setRotation(_targetRotation);
}

}  // namespace minnow
