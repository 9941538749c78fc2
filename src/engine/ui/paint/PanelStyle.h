#pragma once

#include "engine/content/Fields.h"
#include "engine/ui/paint/Tone.h"

namespace engine {

struct Brush;

/// How far a panel stands out of the screen.
enum class Relief {
    Flat,    // only a face
    Inked,   // with an outline
    Card,    // with a lip and a shadow as well
    Button,  // with gloss and a glint as well
    Bar,     // a face with gloss
    Rim,     // only an outline, in the colours of a face
};

EnumNames<Relief> NamesOf(Relief);

/// The recipe of a rounded panel, shared by the component and the sprite that draw one.
struct PanelStyle {
    template <class T>
    static void AddTo(Fields<T>& fields) {
        fields.Data("tone", &T::tone);
        fields.Data("relief", &T::relief);
        fields.Data("border", &T::border).AtLeast(0);
        fields.Data("lip", &T::lip).AtLeast(0);
        fields.Data("top", &T::top);
        fields.Data("base", &T::base);
    }

    /// `color` multiplies the tone, and leaves ink and gloss as they are.
    void PaintPanel(const Brush& brush, Rect rect, float radius, Color color) const;

    Tone tone = Tone::White;
    Relief relief = Relief::Flat;
    float border = 6;           // the width of the outline
    float lip = 16;             // its height
    std::optional<Color> top;   // in place of the tone's
    std::optional<Color> base;  // likewise
};

}  // namespace engine
