/*
 * Turns the heal and damage signals of a bar's health module into signed, coloured numbers. Both
 * signals go through one routine, which takes a message view, fills it in and then moves its panel
 * under the spawn target at a random offset.
 */
#include "gameplay/player/hud/HealthBarChangeText.h"

#include "core/maths/NumberExtensions.h"
#include "engine/content/Fields.h"
#include "engine/scene/Random.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/combat/bars/HealthBarBase.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {
namespace {

constexpr float kShownStep = 0.01f;

}  // namespace

void HealthBarChangeText::Describe(Fields<HealthBarChangeText>& fields) {
    fields.Requires<HealthBarBase>();
    fields.Data("_healColor", &HealthBarChangeText::_healColor);
    fields.Data("_damageColor", &HealthBarChangeText::_damageColor);
    fields.Data("_spawnTarget", &HealthBarChangeText::_spawnTarget);
    fields.Data("_maxDelta", &HealthBarChangeText::_maxDelta);
}

void HealthBarChangeText::OnEnable() {
    // The bar must already have its health module when this is enabled, since the result is
    // dereferenced unchecked.
    HealthModule& health = *GetComponent<HealthBarBase>()->health();
    health.onHeal.WhileEnabled(this, [this](float amount) { Show('+', amount, _healColor); });
    health.onDamage.WhileEnabled(this, [this](float amount) { Show('-', amount, _damageColor); });
}

// The sign is put in front as given, so amounts are expected to be positive. With {:g} a heal of
// 12.346 reads +12.35 and one of 5 reads +5, with no trailing zeros.
void HealthBarChangeText::Show(char sign, float amount, Color color) {
    MessageViewModel& message = modules().GetModule<UiMessagePresenter>()->GetMessageView();
    // Hundredths are the finest that a change of health shows; below them is only the noise of float sums.
    message.SetMessage(fmt::format("{}{:g}", sign, RoundToNearest(double{amount}, kShownStep)))
        .SetIcon(nullptr)
        .SetColor(color);

    IconLabelDataPanel& panel = *message.panel();
    panel.canvasWorldPositionLinker().DisableMagnet();
    panel.transform().SetParent(_spawnTarget, false);
    panel.transform().setLocalPosition(
        {Random::Range(-_maxDelta.x, _maxDelta.x), Random::Range(-_maxDelta.y, _maxDelta.y), 0});
}

}  // namespace minnow
