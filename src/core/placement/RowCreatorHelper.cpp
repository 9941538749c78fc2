/*
 * Places each target a whole number of offsets away from the local position of a starting
 * transform.
 */
#include "core/placement/RowCreatorHelper.h"

namespace minnow {

void RowCreatorHelper::Describe(Fields<RowCreatorHelper>& fields) {
    fields.Data("_firts", &RowCreatorHelper::_firts);
    fields.Data("_target", &RowCreatorHelper::_target);
    fields.Data("_offset", &RowCreatorHelper::_offset);
}

void RowCreatorHelper::ToRow() const {
    // Copied before the loop, so the row keeps its base even if the starting transform is itself
    // one of the targets.
    const Vector3 start = _firts->localPosition();
    for (std::size_t i = 0; i < _target.size(); ++i) {
        // With a start at x = 1 and an offset of 2, the targets land at x = 1, 3, 5 and so on.
        _target[i]->setLocalPosition(start + _offset * static_cast<float>(i));
    }
}

}  // namespace minnow
