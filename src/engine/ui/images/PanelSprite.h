#pragma once

#include "engine/ui/images/Sprite.h"
#include "engine/ui/paint/PanelStyle.h"

namespace engine {

/// A rounded panel as a sprite, for backgrounds that game code swaps.
class PanelSprite final : public Sprite, public PanelStyle {
public:
    static void Describe(Fields<PanelSprite>& fields) {
        AddTo(fields);
        fields.Data("radius", &PanelSprite::_radius).AtLeast(0);
    }

    Vector2 size() const override { return {}; }
    void Paint(const Brush& brush, Rect rect) const override { PaintPanel(brush, rect, _radius, kWhite); }
    std::optional<float> cornerRadius() const override { return _radius; }

private:
    float _radius = 0;
};

}  // namespace engine
