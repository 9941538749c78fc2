#pragma once

#include "services/views/IView.h"

namespace engine {
class ParticleSystem;
}

namespace minnow {

/// Plays and stops a particle system.
class ParticleView final : public IView {
public:
    static void Describe(Fields<ParticleView>& fields);

    Tween Show() override;
    Tween Hide() override;

private:
    Ref<ParticleSystem> particle() const;

    bool _getFromComponent = false;  // the system on this object, in place of `_particle`
    Ref<ParticleSystem> _particle;
    bool _useDelay = false;
    float _startDelay = 0;  // seconds: of the presenter's sequence, or on its own of real time
    float _stopDelay = 0;   // likewise
};

}  // namespace minnow
