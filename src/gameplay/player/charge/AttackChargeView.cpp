/*
 * Follows three signals of the charge area: progress sets the disc's radius, while the start and
 * end of a charge tint the elements, with a punch at the start and a shrinking disc at the end.
 * The tweens share this view as their tag, so that a new tint can stop them together.
 */
#include "gameplay/player/charge/AttackChargeView.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/content/Fields.h"
#include "engine/tween/ValueTweens.h"
#include "gameplay/player/charge/AttackChargeArea.h"
#include "services/effects/configs/PunchConfig.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {
namespace {

constexpr float kChangeDuration = 0.35f;  // seconds of game time

}  // namespace

void AttackChargeView::Describe(Fields<AttackChargeView>& fields) {
    fields.Data("_attackChargeArea", &AttackChargeView::_attackChargeArea);
    fields.Data("_punchConfig", &AttackChargeView::_punchConfig);
    fields.Data("_progressDisc", &AttackChargeView::_progressDisc);
    fields.Data("_progressRadius", &AttackChargeView::_progressRadius).AtLeast(0);
    fields.Data("_elements", &AttackChargeView::_elements);
    fields.Data("_defaultColor", &AttackChargeView::_defaultColor);
    fields.Data("_chargeColor", &AttackChargeView::_chargeColor);
}

void AttackChargeView::OnEnable() {
    // Puts the view in its resting look before the first signal arrives.
    OnChangeEnd();
    _attackChargeArea->onProgressChange.WhileEnabled(this, &AttackChargeView::OnProgressChange);
    _attackChargeArea->onChargeStart.WhileEnabled(this, &AttackChargeView::OnChargeStart);
    _attackChargeArea->onChargeEnd.WhileEnabled(this, &AttackChargeView::OnChangeEnd);
}

void AttackChargeView::OnProgressChange(TimeProgressData charge) {
    // A quick charge is full before the disc has shrunk, and would be left looking empty.
    _shrink.Kill();
    // With a full radius of 1.5, half a charge draws 0.75.
    _progressDisc->setRadius(_progressRadius * charge.progress());
}

void AttackChargeView::OnChargeStart() {
    SceneModulesContainer::GetModuleStatic<TransformPuncher>()->Punch(transform(), *_punchConfig);
    TintElements(_chargeColor);
}

void AttackChargeView::OnChangeEnd() {
    TintElements(_defaultColor);
    // Has to start after the tint, which kills every tween with this tag and would take the shrink
    // with it.
    _shrink =
        TweenProperty(this, *_progressDisc, &Disc::radius, &Disc::setRadius, 0, kChangeDuration).SetTag(this);
}

void AttackChargeView::TintElements(Color color) {
    // Without this, an older tint could still be running and pull the colour the other way.
    KillTweens(this);
    for (const Ref<VectorShape>& element : _elements) {
        TweenProperty(this, *element, &VectorShape::color, &VectorShape::setColor, color, kChangeDuration)
            .SetTag(this);
    }
}

}  // namespace minnow
