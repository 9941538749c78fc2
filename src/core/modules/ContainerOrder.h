#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

// The containers come to life before all else. Every one binds from the cross-scene container, and the
// scene's initializers already use the player's local modules.
namespace minnow {

inline constexpr int kCrossSceneContainerOrder = kInjectionOrder - 3;
inline constexpr int kLocalContainerOrder = kInjectionOrder - 2;
inline constexpr int kSceneContainerOrder = kInjectionOrder - 1;

}  // namespace minnow
