/*
 * Sets a string into letters and paints each as a glyph quad, with an optional outline. The layout
 * is made only when asked for, by extent or by Paint, and is kept until the text, alignment, box
 * or typesetter changes.
 */
#include "engine/ui/Text.h"

#include "engine/host/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

constexpr float kBoldSpread = 0.018f;    // ems
constexpr float kWidestOutline = 0.15f;  // ems
constexpr float kOutlineDrop = 0.74f;    // how far the outline is repeated below, in its own widths

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Extends<Graphic>();
    fields.Data("text", &Text::_text);
    fields.Data("size", &Text::size).Above(0);
    fields.Data("align", &Text::align);
    fields.Data("wrap", &Text::wrap);
    fields.Data("fit", &Text::fit);
    fields.Data("lineSpacing", &Text::lineSpacing).Above(0);
    fields.Data("outline", &Text::_outline).Between(0, kWidestOutline);
    fields.Data("outlineColor", &Text::_outlineColor);
    fields.Data("outlineHolds", &Text::_outlineHolds);
    fields.Shorthand("text");
}

void Text::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layoutBox.reset();
    }
}

void Text::setAlignment(Alignment alignment) {
    align = alignment;
    // Emptying the box marks the layout as stale, since an empty optional never equals a box.
    _layoutBox.reset();
}

Vector2 Text::extent() const {
    return LayoutIn(RectOf(transform()).size).extent;
}

const TextLayout& Text::LayoutIn(Vector2 box) const {
    Typesetter* typesetter = Application::devices().typesetter;
    if (_layoutBox != box || _layoutTypesetter != typesetter) {
        _layout = SetText(_text, *this, box, typesetter);
        _layoutBox = box;
        _layoutTypesetter = typesetter;
    }
    return _layout;
}

void Text::Paint(const Brush& brush, Rect rect) const {
    for (const auto& [style, pen, em] : LayoutIn(rect.size).letters) {
        // A letter with its own colour still fades with the label, because the label's alpha is
        // multiplied in.
        const Color own = style.color ? style.color->WithAlpha(style.color->a * alpha()) : color();
        UiQuad::Glyph glyph{style.character, style.bold ? kBoldSpread : 0};
        if (_outline > 0) {
            glyph.outline = _outline;
            const float shown = own.a * brush.tint.a;
            // When the outline holds, a face shown at 0.6 keeps it whole, and one at 0.25 leaves
            // it at half.
            const float held = _outlineHolds ? std::min(1.0f, 2 * shown) : shown;
            // The alpha is set anew because the shown opacity already includes the brush's;
            // keeping the product's would count it twice.
            glyph.outlineColor = (_outlineColor * brush.tint).WithAlpha(_outlineColor.a * held);
            glyph.drop = _outline * kOutlineDrop;
        }
        brush.Add({rect.position + pen, Vector2(em)}, own).fill = glyph;
    }
}

}  // namespace engine
