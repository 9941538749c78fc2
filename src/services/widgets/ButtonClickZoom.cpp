/*
 * Answers a button's click with haptics, a sound and a punch of its scale. The punch is tagged
 * with this component, and that tag is how the next click finds out whether it is still playing.
 */
#include "services/widgets/ButtonClickZoom.h"

#include "engine/tween/PunchTweens.h"
#include "engine/ui/Button.h"
#include "services/haptics/HapticModule.h"
#include "services/sounds/SoundPool.h"

namespace minnow {
namespace {

constexpr float kClickPunch = 0.15f;  // added to the button's scale
constexpr float kClickPunchSeconds = 0.35f;
constexpr int kClickPunchVibrato = 2;

}  // namespace

void ButtonClickZoom::Describe(Fields<ButtonClickZoom>& fields) {
    fields.Requires<Button>();
    fields.Data("_punchMultiplayer", &ButtonClickZoom::_punchMultiplayer);
    fields.Data("_haptic", &ButtonClickZoom::_haptic);
    fields.Data("_sound", &ButtonClickZoom::_sound);
    fields.Bind(&ButtonClickZoom::_hapticService);
    // Optional, so a scene without a click sound pool still gets the punch and the haptics.
    fields.Inject(&ButtonClickZoom::_clickSoundPool).Optional();
}

void ButtonClickZoom::OnEnable() {
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [this] { OnClick(); });
}

void ButtonClickZoom::OnClick() {
    // Skips the whole response, haptics and sound included, for a click that comes within the 0.35
    // seconds of the last punch.
    if (IsTweening(this)) {
        return;
    }
    if (_haptic && _hapticService) {
        _hapticService->Selection();
    }
    if (_sound && _clickSoundPool) {
        _clickSoundPool->PlaySound();
    }
    // A _punchMultiplayer of 2 gives 2 * 0.15 = 0.3 on each axis.
    PunchScale(this, transform(), Vector3(_punchMultiplayer * kClickPunch), kClickPunchSeconds,
               kClickPunchVibrato)
        .SetTag(this);
}

}  // namespace minnow
