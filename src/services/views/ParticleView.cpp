/*
 * Turns showing into Play() and hiding into Stop() on one particle system, each wrapped in a
 * delayed call so that a presenter can place it in a sequence.
 */
#include "services/views/ParticleView.h"

#include "engine/particles/ParticleSystem.h"

namespace minnow {

void ParticleView::Describe(Fields<ParticleView>& fields) {
    fields.Data("_getFromComponent", &ParticleView::_getFromComponent);
    fields.Data("_particle", &ParticleView::_particle).Optional();
    fields.Data("_useDelay", &ParticleView::_useDelay);
    fields.Data("_startDelay", &ParticleView::_startDelay).AtLeast(0);
    fields.Data("_stopDelay", &ParticleView::_stopDelay).AtLeast(0);
    // Runs the same lookup as Show and Hide, so a view that passes here has a system for them to
    // dereference.
    fields.Check([](const ParticleView& view) { return static_cast<bool>(view.particle()); },
                 "needs a _particle, or _getFromComponent and a ParticleSystem on its object");
}

Tween ParticleView::Show() {
    // The system is looked up when the delay ends, not when the tween is made.
    return DelayedCall(this, _useDelay ? _startDelay : 0, [this] { particle()->Play(); }).SetUnscaled();
}

Tween ParticleView::Hide() {
    return DelayedCall(this, _useDelay ? _stopDelay : 0, [this] { particle()->Stop(); }).SetUnscaled();
}

Ref<ParticleSystem> ParticleView::particle() const {
    return _getFromComponent ? GetComponent<ParticleSystem>() : _particle;
}

}  // namespace minnow
