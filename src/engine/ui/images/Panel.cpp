/*
 * Draws an image without a sprite as a styled panel, in another tone while its control is not
 * interactable.
 */
#include "engine/ui/images/Panel.h"

#include "engine/ui/Control.h"

namespace engine {

void Panel::Describe(Fields<Panel>& fields) {
    fields.Extends<Image>();
    AddTo(fields);
    fields.Data("disabledTone", &Panel::_disabledTone);
    fields.Shorthand("tone");
}

void Panel::PaintShape(const Brush& brush, Rect rect, Rect filled, Color color) const {
    // It shrinks with the filled part until its two ends meet. From there on it is cut.
    const float radius = std::min({cornerRadius().value_or(0), rect.size.x / 2, rect.size.y / 2});
    // With a radius of 20, a filled width of 10 still gives a shape 40 wide, and the brush's crop
    // cuts it to 10. The position is held back so that the shape stays inside the rectangle.
    const Vector2 size = glm::max(filled.size, 2 * radius);
    const Rect shape{glm::min(filled.position, rect.max() - size), size};
    const Ref<Control> control = GetComponent<Control>();
    if (_disabledTone && control && !control->interactable()) {
        PanelStyle disabled = *this;
        disabled.tone = *_disabledTone;
        disabled.top.reset();
        disabled.base.reset();
        disabled.PaintPanel(brush, shape, radius, color);
        return;
    }
    PaintPanel(brush, shape, radius, color);
}

}  // namespace engine
