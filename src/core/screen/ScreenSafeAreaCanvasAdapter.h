#pragma once

#include "core/Engine.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"

namespace minnow {

/// Fits a panel to the part of the screen that no notch or system bar covers, again whenever that changes,
/// as it does when a phone turns.
class ScreenSafeAreaCanvasAdapter final : public Component {
public:
    static void Describe(Fields<ScreenSafeAreaCanvasAdapter>& fields);

    Ref<RectTransform> unsafeAreaFillingOutImage;  // optional; fills what lies above the safe area
    Ref<RectTransform> safePanel;

private:
    void OnFirstFrame() override { Apply(); }
    void OnFrame() override;
    void Apply();

    bool _applyBottomY = true;  // otherwise both reach down to the bottom of the screen
    Screen _applied;            // the screen that the anchors were last fitted to
};

}  // namespace minnow
