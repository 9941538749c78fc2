/*
 * Adds the widget components to the registry it is given, in a single call.
 */
#include "services/widgets/RegisterWidgets.h"

#include "engine/content/Registry.h"
#include "services/widgets/ButtonClickSound.h"
#include "services/widgets/ButtonClickZoom.h"
#include "services/widgets/CanvasPositionConverter.h"
#include "services/widgets/CanvasRef.h"
#include "services/widgets/Hud.h"
#include "services/widgets/OutlinedImage.h"
#include "services/widgets/TextButton.h"
#include "services/widgets/TextCounter.h"

namespace minnow {

void RegisterWidgets(Registry& registry) {
    // Hud and HudItem are separate components that share one header, so both are listed.
    registry.Add<ButtonClickSound, ButtonClickZoom, CanvasPositionConverter, CanvasRef, Hud, HudItem,
                 OutlinedImage, TextButton, TextCounter>();
}

}  // namespace minnow
