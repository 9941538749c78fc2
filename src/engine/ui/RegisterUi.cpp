/*
 * Makes the interface's component types known to the registry in one call, and adds the handling
 * of touches as a system instead of a component.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/content/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverFader.h"
#include "engine/ui/InSight.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SightFader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"
#include "engine/ui/effects/UiEffectTweener.h"
#include "engine/ui/images/Panel.h"
#include "engine/ui/images/PanelSprite.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/RowLayout.h"

namespace engine {

void RegisterUi(Registry& registry) {
    // Add takes its types as template arguments, so a new component needs both its header above
    // and its name in one of these lists.
    registry.Add<Canvas, CanvasGroup, RectTransform, RectMask, RowLayout, GridLayout, InterfaceCover,
                 CoverFader, InSight, SightFader>();
    registry.Add<Image, Panel, PanelSprite, Text>();
    registry.Add<Button, Slider, Joystick>();
    registry.Add<UiEffect, UiEffectReplica, UiEffectTweener>();
    registry.AddSystem<Touches>();
}

}  // namespace engine
