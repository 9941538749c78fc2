/*
 * Makes the effect types known to a registry in one call. Data objects and components go in alike,
 * grouped by kind. The bases `TweenConfig` and `TweenAnimation` are not listed, because the types
 * built on them take in their fields through `Extends`.
 */
#include "services/effects/RegisterEffects.h"

#include "engine/content/Registry.h"
#include "services/effects/ColoredParticle.h"
#include "services/effects/MoveFx.h"
#include "services/effects/OnEnablePlayParticle.h"
#include "services/effects/configs/ForceConfig.h"
#include "services/effects/configs/JumpConfig.h"
#include "services/effects/configs/ScaleConfig.h"
#include "services/effects/configs/SmoothOffsetConfig.h"
#include "services/effects/entrances/AlphaAnimation.h"
#include "services/effects/entrances/LocalMoveAnimation.h"
#include "services/effects/entrances/RectTransformMoveAnimation.h"
#include "services/effects/entrances/RotateAnimation.h"
#include "services/effects/entrances/ZoomAnimation.h"
#include "services/effects/entrances/ZoomPunchAnimation.h"
#include "services/effects/flashes/EmissionBlinker.h"
#include "services/effects/punches/Bouncer.h"
#include "services/effects/punches/ChangeablePulser.h"
#include "services/effects/punches/PositionBouncer.h"
#include "services/effects/punches/Pulser.h"
#include "services/effects/punches/Puncher.h"
#include "services/effects/punches/RotatePuncher.h"
#include "services/effects/punches/RotationPuncher.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {

void RegisterEffects(Registry& registry) {
    // `MoveConfig` is listed in its own right as well as being the base of `ScaleConfig` and
    // `ForceConfig`. `ScaleConfig` has no `Describe` of its own and inherits the one from
    // `MoveConfig`.
    registry.Add<MoveConfig, ScaleConfig, ForceConfig, JumpConfig, PunchConfig, SmoothOffsetConfig>();
    registry.Add<TransformPuncher, Puncher, PositionBouncer, RotationPuncher, Bouncer>();
    registry.Add<Pulser, ChangeablePulser, RotatePuncher>();
    registry.Add<AlphaAnimation, LocalMoveAnimation, ZoomAnimation, ZoomPunchAnimation>();
    registry.Add<RectTransformMoveAnimation, RotateAnimation>();
    // `MoveTween` has no place here: it is a handle made in code by `MoveFx::Move`, with no fields
    // to describe.
    registry.Add<MoveFx, ColoredParticle, OnEnablePlayParticle, EmissionBlinker>();
}

}  // namespace minnow
