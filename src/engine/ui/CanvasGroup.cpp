#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Data("alpha", &CanvasGroup::_alpha).Between(0, 1);
    fields.Data("interactable", &CanvasGroup::_interactable);
    fields.Data("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

}  // namespace engine
