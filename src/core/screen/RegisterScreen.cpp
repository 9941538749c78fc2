/*
 * Adds the screen components to a content registry.
 */
#include "core/screen/RegisterScreen.h"

#include "core/screen/AppVersionDisplay.h"
#include "core/screen/CameraRef.h"
#include "core/screen/ScreenSafeAreaCanvasAdapter.h"
#include "core/screen/TargetFrameRateSetter.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterScreen(Registry& registry) {
    // Both camera markers are registered under their own types; their shared base CameraRefBase is
    // not.
    registry.Add<AppVersionDisplay, CameraRef, ScreenSafeAreaCanvasAdapter>();
    registry.Add<TargetFrameRateSetter, UICameraRef>();
}

}  // namespace minnow
