#pragma once

#include "core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace minnow {

/// Marks the scene's main canvas, so that it can be injected.
class CanvasRef final : public Component {
public:
    static void Describe(Fields<CanvasRef>& fields) {
        fields.Requires<Canvas>();
        fields.Requires<RectTransform>();
    }

    Canvas& canvas() const { return *GetComponent<Canvas>(); }
    RectTransform& rectTransform() const { return *GetComponent<RectTransform>(); }
};

}  // namespace minnow
