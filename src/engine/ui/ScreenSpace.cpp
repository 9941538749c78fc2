/*
 * Converts points between an object's own space and the screen through a Placement made afresh for
 * each call, so these functions keep no state between calls.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {

Vector2 LocalToScreen(const Transform& transform, Vector2 point) {
    return Placement::Of(transform).ToScreen(point);
}

Vector2 ScreenToLocal(const Transform& transform, Vector2 point) {
    return Placement::Of(transform).FromScreen(point).value_or(Vector2(0));
}

Vector2 ScreenPointOf(const Transform& transform) {
    return LocalToScreen(transform, RectOf(transform).center());
}

}  // namespace engine
