#include "engine/ui/images/Panel.h"

namespace engine {

void Panel::Describe(Fields<Panel>& fields) {
    fields.Extends<Image>();
    AddTo(fields);
    fields.Shorthand("tone");
}

void Panel::PaintShape(const Brush& brush, Rect rect, Rect filled, Color color) const {
    // It shrinks with the filled part until its two ends meet. From there on it is cut.
    const float radius = std::min({cornerRadius().value_or(0), rect.size.x / 2, rect.size.y / 2});
    const Vector2 size = glm::max(filled.size, 2 * radius);
    PaintPanel(brush, {glm::min(filled.position, rect.max() - size), size}, radius, color);
}

}  // namespace engine
