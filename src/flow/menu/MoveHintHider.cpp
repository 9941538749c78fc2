/*
 * Waits for the player's first move after enabling, fades the hint's CanvasGroup to 0, and then
 * deactivates the whole object.
 */
#include "flow/menu/MoveHintHider.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/movement/MovementHandler.h"

namespace minnow {

void MoveHintHider::Describe(Fields<MoveHintHider>& fields) {
    fields.Requires<CanvasGroup>();
}

void MoveHintHider::OnEnable() {
    MovementHandler& handler = *modules().GetModule<PlayerView>()->movement().handler();
    // Countdown(1) lets a single move through, so that further ones do not start the fade again.
    handler.OnMove.WhileEnabled(this, &MoveHintHider::FadeAway).Countdown(1);
}

void MoveHintHider::FadeAway() {
    TweenFade(this, *GetComponent<CanvasGroup>(), 0, 0.35f).OnComplete([this] { object().SetActive(false); });
}

}  // namespace minnow
