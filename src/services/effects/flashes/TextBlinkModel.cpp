/*
 * Gives the flash in the base class a label's colour to read and write, with a start colour chosen
 * by the caller.
 */
#include "services/effects/flashes/TextBlinkModel.h"

#include "engine/ui/Text.h"

namespace minnow {

TextBlinkModel::TextBlinkModel(Text& text, Color startColor, Color targetColor)
    : ColorBlinkModel(startColor, targetColor), _text(text) {}

Color TextBlinkModel::GetColor() const {
    return _text->color();
}

void TextBlinkModel::SetColor(Color color) {
    if (_text) {
        _text->setColor(color);
    }
}

}  // namespace minnow
