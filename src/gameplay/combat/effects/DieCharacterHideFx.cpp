/*
 * On death, plays an optional particle effect and runs a timed sequence that shrinks the model and
 * then deactivates the character. Disabling puts the scale back, so that a character used again
 * does not start out shrunken.
 */
#include "gameplay/combat/effects/DieCharacterHideFx.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void DieCharacterHideFx::Describe(Fields<DieCharacterHideFx>& fields) {
    fields.Data("_particle", &DieCharacterHideFx::_particle).Optional();
    fields.Data("_zoomOutDelay", &DieCharacterHideFx::_zoomOutDelay).AtLeast(0);
    fields.Data("_zoomOutDuration", &DieCharacterHideFx::_zoomOutDuration).AtLeast(0);
    fields.Data("_hideDelay", &DieCharacterHideFx::_hideDelay).AtLeast(0);
}

void DieCharacterHideFx::OnDisable() {
    // The tween ends before the scale is reset, or it could go on shrinking the model. The model's
    // resting scale is taken to be 1.
    _sequence.Kill();
    character().model().transform().setLocalScale(Vector3(1));
}

void DieCharacterHideFx::OnDie() {
    if (_particle) {
        _particle->Play();
    }
    Transform& model = character().model().transform();
    // With 0.5, 0.3 and 1 in the three fields, the model is gone at 0.8 s and the character goes
    // off at 1.8 s.
    _sequence = StartSequence(this)
                    .AppendInterval(_zoomOutDelay)
                    .Append(TweenScale(this, model, 0, _zoomOutDuration).SetEase(Ease::InBack))
                    .AppendInterval(_hideDelay)
                    .AppendCallback([this] { character().object().SetActive(false); });
}

}  // namespace minnow
