#pragma once

#include "engine/ui/images/Image.h"
#include "engine/ui/paint/PanelStyle.h"

namespace engine {

/// A shaped image: the rounded, inked rectangle that buttons, cards and bars are made of. Partly filled, it
/// keeps its round end.
class Panel final : public Image, public PanelStyle {
public:
    static void Describe(Fields<Panel>& fields);

private:
    void PaintShape(const Brush& brush, Rect rect, Rect filled, Color color) const override;
};

}  // namespace engine
