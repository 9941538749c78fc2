/*
 * Shows progress to the next level as a gliding slider with a separator for each milestone. A
 * claim of experience moves only the slider; a level gained, or the end of injection, also
 * recounts the separators.
 */
#include "gameplay/player/hud/PlayerLevelProgressSlider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {
namespace {

constexpr float kProgressGlideDuration = 0.25f;  // seconds

}  // namespace

void PlayerLevelProgressSlider::Describe(Fields<PlayerLevelProgressSlider>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_slider", &PlayerLevelProgressSlider::_slider);
    fields.Data("_mileStonesSeperators", &PlayerLevelProgressSlider::_mileStonesSeperators);
    fields.Inject(&PlayerLevelProgressSlider::_playerView);
}

IInjectable::Listeners PlayerLevelProgressSlider::GetListeners() {
    PlayerLevelModule& levels = _playerView->levelModule();
    return {levels.onXpClaim.On(this, &PlayerLevelProgressSlider::Refresh),
            levels.onLevelUp.On(this, &PlayerLevelProgressSlider::OnLevelUp)};
}

void PlayerLevelProgressSlider::OnLevelUp() {
    Refresh();
    int partsLeft = _playerView->levelModule().milestones();
    for (const Ref<Object>& separator : _mileStonesSeperators) {
        // The count runs down past zero: with 3 milestones and 5 separators the first three see 3,
        // 2 and 1 and are shown, and the last two see 0 and -1 and are hidden.
        separator->SetActive(partsLeft-- > 0);
    }
}

void PlayerLevelProgressSlider::Refresh() {
    const PlayerLevelModule& levels = _playerView->levelModule();
    // The casts keep the fraction: 30 of 120 gives 0.25, not 0.
    const float share =
        static_cast<float>(levels.currentAmount()) / static_cast<float>(levels.currentTarget());
    // Stops the glide under way, so that two tweens never pull the slider to different values.
    _sliderTween.Kill();
    _sliderTween = TweenValue(this, *_slider, share, kProgressGlideDuration);
}

}  // namespace minnow
