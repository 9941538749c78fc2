#pragma once

#include "core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace minnow {

/// Fits a panel, once, to the part of the screen that no notch or system bar covers.
class ScreenSafeAreaCanvasAdapter final : public Component {
public:
    static void Describe(Fields<ScreenSafeAreaCanvasAdapter>& fields);

    Ref<RectTransform> unsafeAreaFillingOutImage;  // optional; fills what lies above the safe area
    Ref<RectTransform> safePanel;

private:
    void OnFirstFrame() override;

    bool _applyBottomY = true;  // otherwise both reach down to the bottom of the screen
};

}  // namespace minnow
