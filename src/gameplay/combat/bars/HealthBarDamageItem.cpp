/*
 * Binds the number's text to content and finds its canvas group on the same object.
 */
#include "gameplay/combat/bars/HealthBarDamageItem.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace minnow {

void HealthBarDamageItem::Describe(Fields<HealthBarDamageItem>& fields) {
    // `canvasGroup()` dereferences what it finds and relies on this.
    fields.Requires<CanvasGroup>();
    fields.Data("_text", &HealthBarDamageItem::_text);
}

CanvasGroup& HealthBarDamageItem::canvasGroup() const {
    return *GetComponent<CanvasGroup>();
}

}  // namespace minnow
