/*
 * Offsets a group of transforms from remembered local poses: StartMove takes the snapshots,
 * setMove places the targets relative to them, and Apply or Revert ends the move.
 */
#include "core/placement/MoveHelper.h"

namespace minnow {

void MoveHelper::Describe(Fields<MoveHelper>& fields) {
    fields.Data("_targets", &MoveHelper::_targets);
}

void MoveHelper::StartMove() {
    _started = true;
    Save();
}

void MoveHelper::setMove(Vector3 move) {
    if (!_started) {
        return;
    }
    // The offset counts from the saved position, not the current one: from x = 1, a move of 2 and
    // then one of 3 end at x = 4, not 6.
    for (const Snapshot& saved : _snapshots) {
        saved.target->setLocalPosition(saved.position + move);
    }
}

void MoveHelper::Save() {
    _snapshots.clear();
    for (const Ref<Transform>& target : _targets) {
        _snapshots.push_back(
            {target, target->localPosition(), target->localScale(), target->localRotation()});
    }
}

void MoveHelper::Revert() {
    for (const Snapshot& saved : _snapshots) {
        saved.target->setLocalPosition(saved.position);
        saved.target->setLocalRotation(saved.rotation);
        saved.target->setLocalScale(saved.scale);
    }
    _started = false;
}

}  // namespace minnow
