#pragma once

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace minnow {

/// Plays a sound or particles that content may have left out.
template <class Effect>
void PlayIfSet(const Ref<Effect>& effect) {
    if (effect) {
        effect->Play();
    }
}

}  // namespace minnow
