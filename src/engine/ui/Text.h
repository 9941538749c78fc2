#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Tone.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// A label in the game's font, outlined unless content says otherwise. See `ParseRichText` for its tags.
class Text final : public Graphic, private TextSetting {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    Alignment alignment() const { return align; }
    void setAlignment(Alignment alignment);
    float fontSize() const { return size; }

    /// How much room the text takes as it is set now.
    Vector2 extent() const;

    void Paint(const Brush& brush, Rect rect) const override;

private:
    friend class Fields<Text>;

    const TextLayout& LayoutIn(Vector2 box) const;

    std::string _text;
    float _outline = 0.095f;  // ems
    Color _outlineColor = kInk;
    // The outline stays whole while the face fades to half, and goes only with the rest of the face's fade,
    // so that a label that fades over a ground as pale as its face can still be read.
    bool _outlineHolds = false;
    mutable TextLayout _layout;
    mutable std::optional<Vector2> _layoutBox;        // none while the layout is out of date
    mutable Typesetter* _layoutTypesetter = nullptr;  // what measured the layout
};

}  // namespace engine
