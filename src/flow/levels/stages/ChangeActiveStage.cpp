/*
 * Shows the scene objects that belong to a stage, one object per row.
 */
#include "flow/levels/stages/ChangeActiveStage.h"

#include "core/collections/IEnumerableExtensions.h"

namespace minnow {

void ChangeActiveStage::Describe(Fields<ChangeActiveStage>& fields) {
    fields.Extends<LevelStageModifier>();
    fields.Data("_showOnlyOne", &ChangeActiveStage::_showOnlyOne);
    fields.Data("_objects", &ChangeActiveStage::_objects);
}

void ChangeActiveStage::OnApply(int row) {
    // Everything goes off first, so objects left on in the scene don't stay. Row 2 then shows only
    // object 2, or objects 0 to 2 without _showOnlyOne.
    ChangeActive(_objects, false);
    for (int shown = _showOnlyOne ? row : 0; shown <= row; ++shown) {
        _objects[shown]->SetActive(true);
    }
}

}  // namespace minnow
