#pragma once

#include "services/effects/flashes/ColorBlinkModel.h"

namespace engine {
class Text;
}  // namespace engine

namespace minnow {

/// Flashes the colour of a label.
class TextBlinkModel final : public ColorBlinkModel {
public:
    TextBlinkModel(Text& text, Color startColor, Color targetColor);

    Ref<Text> text() const { return _text; }
    Color GetColor() const override;
    void SetColor(Color color) override;

private:
    Ref<Text> _text;
};

}  // namespace minnow
