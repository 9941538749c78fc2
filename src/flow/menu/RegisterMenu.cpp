/*
 * Adds the menu's components to the registry, from the tab bar and its pages to the image effects.
 */
#include "flow/menu/RegisterMenu.h"

#include "engine/content/Registry.h"
#include "flow/menu/LevelScreen.h"
#include "flow/menu/LevelSelectButton.h"
#include "flow/menu/MenuSelectorTab.h"
#include "flow/menu/MenuSelectorView.h"
#include "flow/menu/MenuTabPopup.h"
#include "flow/menu/MenuTutorial.h"
#include "flow/menu/MenuUiSelector.h"
#include "flow/menu/MoveHintHider.h"
#include "flow/menu/effects/CustomImageEffectTweener.h"
#include "flow/menu/effects/DelayedUiEffectRunner.h"
#include "flow/menu/effects/ImageEffectPlaySequence.h"

namespace minnow {

void RegisterMenu(Registry& registry) {
    registry.Add<MenuSelectorTab, MenuSelectorView, MenuTabPopup, MenuUiSelector>();
    registry.Add<LevelScreen, LevelSelectButton, MenuTutorial, MoveHintHider>();
    // ImageEffectPlayer and ImageEffectUser have no include of their own here. Both come from
    // ImageEffectPlayer.h, by way of ImageEffectPlaySequence.h.
    registry.Add<CustomImageEffectTweener, DelayedUiEffectRunner, ImageEffectPlayer, ImageEffectPlaySequence,
                 ImageEffectUser>();
}

}  // namespace minnow
