/*
 * Follows one health module at a time. `ChangeHealthModule()` subscribes to it, each change of
 * health then reaches `Actualize()`, which moves the slider, colours the fill and shows or hides
 * the bar, and disabling lets the module go. Two kinds of tween run side by side and are told
 * apart by tag: glides carry the slider, fades the bar itself.
 */
#include "gameplay/combat/bars/HealthBarBase.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/images/Image.h"
#include "gameplay/combat/HealthModule.h"

namespace minnow {
namespace {

constexpr float kGlideDuration = 0.25f;  // seconds
constexpr float kFadeDuration = 0.35f;   // seconds

}  // namespace

void HealthBarBase::Describe(Fields<HealthBarBase>& fields) {
    fields.Data("_canvasGroup", &HealthBarBase::_canvasGroup).Optional();
    fields.Data("_slider", &HealthBarBase::_slider);
    fields.Data("_fillImage", &HealthBarBase::_fillImage).Optional();
    fields.Data("_useGradient", &HealthBarBase::_useGradient);
    fields.Data("_gradient", &HealthBarBase::_gradient);
    fields.Check([](const HealthBarBase& bar) { return !bar._useGradient || bar._fillImage; },
                 "_useGradient needs a _fillImage");
}

void HealthBarBase::OnCreate() {
    if (const Ref<HealthModule> module = health()) {
        // Besides starting a glide, this puts the bar's own hold on `showBlocker` if health is
        // empty, which `OnEnable()` reads.
        Actualize(module->amount());
    }
}

void HealthBarBase::OnEnable() {
    if (const Ref<HealthModule> module = health()) {
        if (_canvasGroup) {
            // A bar that starts empty, as the shield's does, must not flash up only to fade.
            _canvasGroup->setAlpha(showBlocker.isBlocked() ? 0 : 1);
        }
        ChangeHealthModule(*module);
    }
}

void HealthBarBase::OnDisable() {
    Unbind();
    // Drops the holds of all senders, so one that still wants the bar hidden has to ask again
    // after the next enable.
    showBlocker.ClearAll();
}

void HealthBarBase::ChangeHealthModule(HealthModule& module) {
    // Also keeps a second call with the same module from subscribing twice.
    Unbind();
    _bound = module;

    // A glide that is under way would end on the share of the module before.
    KillTweens(_slider);
    _slider->setValue(module.ShareOfMaximum(module.amount()));
    module.onHealthChange.On(this, &HealthBarBase::Actualize);
    // Uses the `Show()` without a sender, so a revive brings the bar back even while another
    // sender holds it hidden.
    module.onRevive.On(this, [this] { Show(); });
    module.onDie.On(this, [this] { Hide(); });
}

void HealthBarBase::Unbind() {
    // `_bound` is emptied in the same step, so a second call finds nothing to undo.
    if (const Ref<HealthModule> module = std::exchange(_bound, nullptr)) {
        module->onHealthChange.Off(this);
        module->onRevive.Off(this);
        module->onDie.Off(this);
    }
}

void HealthBarBase::Actualize(float currentHealth) {
    const HealthModule& module = *health();
    if (module.amount() <= 0) {
        // The bar is its own sender here, so regaining health lifts only this hold and no one
        // else's.
        Hide(this);
    } else {
        Show(this);
    }

    // 30 of 120 gives 0.25, which is both the slider's goal and the place in the gradient. The
    // colour changes at once, while the slider glides.
    const float share = module.ShareOfMaximum(currentHealth);
    // Ends the glide before, or two would pull the slider at once.
    KillTweens(_slider);
    TweenValue(this, *_slider, share, kGlideDuration).SetTag(_slider);
    if (_useGradient) {
        _fillImage->setColor(_gradient.Evaluate(share));
    }
    OnChange();
    onChange.Dispatch();
}

void HealthBarBase::Show(Sender sender) {
    showBlocker.Remove(sender);
    if (!showBlocker.isBlocked()) {
        Show();
    }
}

void HealthBarBase::Hide(Sender sender) {
    showBlocker.Add(sender);
    Hide();
}

void HealthBarBase::Show() {
    FadeTo(1);
    OnShow();
}

void HealthBarBase::Hide() {
    FadeTo(0);
    OnHide();
}

void HealthBarBase::FadeTo(float alpha) {
    // Stops a fade the other way. The glide has a different tag and carries on.
    KillTweens(this);
    if (_canvasGroup) {
        TweenFade(this, *_canvasGroup, alpha, kFadeDuration).SetTag(this);
    }
}

}  // namespace minnow
