#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Data("alpha", &CanvasGroup::_alpha).Between(0, 1);
    fields.Data("interactable", &CanvasGroup::_interactable);
    fields.Data("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

float OpacityOf(const Transform& transform) {
    float opacity = 1;
    for (const Transform* at = &transform; at; at = at->parent().get()) {
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->enabled()) {
            opacity *= group->alpha();
        }
    }
    return opacity;
}

}  // namespace engine
