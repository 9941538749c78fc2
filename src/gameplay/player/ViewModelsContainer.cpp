/*
 * Maps the three model roots to their content keys; the accessors dereference them unchecked, so
 * each must be assigned.
 */
#include "gameplay/player/ViewModelsContainer.h"

#include "engine/content/Fields.h"

namespace minnow {

void ViewModelsContainer::Describe(Fields<ViewModelsContainer>& fields) {
    fields.Data("_permanentChangesRoot", &ViewModelsContainer::_permanentChangesRoot);
    fields.Data("_fxRoot", &ViewModelsContainer::_fxRoot);
    fields.Data("_rotateRoot", &ViewModelsContainer::_rotateRoot);
}

}  // namespace minnow
