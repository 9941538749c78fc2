/*
 * Turns the host's safe area into anchors for a panel and an optional filler image. Each frame
 * compares the screen with the one last applied and refits only on a difference.
 */
#include "core/screen/ScreenSafeAreaCanvasAdapter.h"

#include "engine/host/Application.h"

namespace minnow {

void ScreenSafeAreaCanvasAdapter::Describe(Fields<ScreenSafeAreaCanvasAdapter>& fields) {
    using Self = ScreenSafeAreaCanvasAdapter;
    fields.Data("unsafeAreaFillingOutImage", &Self::unsafeAreaFillingOutImage).Optional();
    fields.Data("safePanel", &Self::safePanel);
    fields.Data("_applyBottomY", &Self::_applyBottomY);
}

void ScreenSafeAreaCanvasAdapter::OnFrame() {
    const Screen screen = Application::screen();
    if (screen.size != _applied.size || screen.safeArea != _applied.safeArea) {
        Apply();
    }
}

void ScreenSafeAreaCanvasAdapter::Apply() {
    const Screen screen = _applied = Application::screen();
    // Anchors are fractions of the screen: at a height of 2000, a safe area from 100 to 1900 gives
    // 0.05 and 0.95.
    const Vector2 min = screen.safeArea.min() / Vector2(screen.size);
    const Vector2 max = screen.safeArea.max() / Vector2(screen.size);
    safePanel->SetAnchors({min.x, _applyBottomY ? min.y : 0}, max);
    if (unsafeAreaFillingOutImage) {
        unsafeAreaFillingOutImage->SetAnchors({min.x, _applyBottomY ? max.y : 0}, {1, 1});
    }
}

}  // namespace minnow
