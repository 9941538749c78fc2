#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/text/RichText.h"

namespace engine {

class Typesetter;

/// How a text is set in its box.
struct TextSetting {
    float size = 36;  // of an em, in canvas units
    Alignment align = Alignment::Center;
    bool wrap = false;         // break lines between words at the box's width
    bool fit = false;          // shrink until it is inside the box
    float lineSpacing = 1.1f;  // ems from baseline to baseline
};

/// A text set in lines. Its height runs from the top of the capitals to the last baseline, so that a label
/// looks centred.
struct TextLayout {
    struct Letter {
        StyledCharacter style;
        Vector2 pen;  // from the box's bottom left
        float size;
    };

    std::vector<Letter> letters;  // without blanks
    Vector2 extent;
};

/// Without a typesetter every character is taken to be equally wide.
TextLayout SetText(std::string_view text, const TextSetting& setting, Vector2 box, Typesetter* typesetter);

}  // namespace engine
