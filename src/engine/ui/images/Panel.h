#pragma once

#include "engine/ui/images/Image.h"
#include "engine/ui/paint/PanelStyle.h"

namespace engine {

/// A shaped image: the rounded, inked rectangle that buttons, cards and bars are made of. Partly filled, it
/// keeps its round end, and on a button that cannot be pressed it may change its tone.
class Panel final : public Image, public PanelStyle {
public:
    static void Describe(Fields<Panel>& fields);

private:
    void PaintShape(const Brush& brush, Rect rect, Rect filled, Color color) const override;

    std::optional<Tone> _disabledTone;  // in place of the tone while the control on its object is disabled
};

}  // namespace engine
