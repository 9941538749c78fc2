/*
 * Reads the running game's state from its components. The lookups through `SeeFixtures` and `See`
 * search a scene once for each type and filter the kept list again on every call, so popups and
 * masks that open or close are still told apart.
 */
#include "playtest/Sight.h"

#include "core/scenes/LoadingScreen.h"
#include "engine/navigation/Grid.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/tutorial/TutorialMask.h"
#include "services/currencies/CurrencyModel.h"
#include "services/pause/PauseManager.h"
#include "services/popups/BasePopup.h"

namespace minnow {

Vector2 PlaceOf(const Component& component) {
    return OnPlane(component.transform().position());
}

std::vector<Ref<BasePopup>> OpenPopups() {
    std::vector<Ref<BasePopup>> popups = SeeFixtures<BasePopup>();
    std::erase_if(popups, [](Ref<BasePopup> popup) { return popup->isHidden(); });
    return popups;
}

std::vector<Ref<TutorialMask>> ShownMasks() {
    std::vector<Ref<TutorialMask>> masks = SeeFixtures<TutorialMask>();
    // A mask that is still fading has an alpha below 1 and is dropped. Each mask is expected to
    // carry a `CanvasGroup` on its own object.
    std::erase_if(masks,
                  [](Ref<TutorialMask> mask) { return mask->GetComponent<CanvasGroup>()->alpha() < 1; });
    return masks;
}

std::vector<Ref<CharacterView>> TargetFishes() {
    const Ref<LevelCondition> condition = See<LevelCondition>();
    // A scene without a level condition gives an empty list, so no fish counts as a target there.
    return condition ? condition->charactesToKill() : std::vector<Ref<CharacterView>>();
}

bool IsLoading() {
    return static_cast<bool>(Scenes::current().keptStage().GetComponentInChildren<LoadingScreen>());
}

bool IsPaused() {
    const Ref<PauseManager> pause = See<PauseManager>();
    return pause && pause->pauseBlocker.isBlocked();
}

int Coins() {
    return SoftCurrencyModel().intAmount();
}

}  // namespace minnow
