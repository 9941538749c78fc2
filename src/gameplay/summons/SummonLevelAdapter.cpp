/*
 * Sizes a companion and sets its base speed from the player's, once on enabling and again at each
 * level-up while enabled. Both values are worked out afresh from the player, so repeated calls do
 * not add up.
 */
#include "gameplay/summons/SummonLevelAdapter.h"

#include "engine/base/Log.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/summons/Summon.h"

namespace minnow {
namespace {

constexpr float kShare = 0.75f;
constexpr float kGrowthTime = 0.35f;  // seconds

}  // namespace

void SummonLevelAdapter::Describe(Fields<SummonLevelAdapter>& fields) {
    fields.Data("_summon", &SummonLevelAdapter::_summon);
    fields.Data("_scaleModel", &SummonLevelAdapter::_scaleModel);
    fields.Bind(&SummonLevelAdapter::_player);
}

void SummonLevelAdapter::OnEnable() {
    _player->levelModule().onLevelUp.WhileEnabled(this, &SummonLevelAdapter::Actualize);
    Actualize();
}

void SummonLevelAdapter::Actualize() {
    const PlayerLevelModule& level = _player->levelModule();
    // A second level-up within the growth time would otherwise leave two tweens pulling at one
    // scale.
    _actualizeTween.Kill();
    // A player scale of 2 gives the companion 1.5.
    _actualizeTween = TweenScale(this, *_scaleModel, kShare * level.scale(), kGrowthTime);

    ModifiedValue<float>& speed = _summon->movement().speed();
    // Not the swallow's short burst, which is on at most level-ups.
    speed.SetStartValue(kShare * _player->movement().speed().LastingValue());
    // Comes after the new start value is set, so that listeners read the new speed.
    speed.onChange.Dispatch();
    LogInfo("Level: {} | Speed: {:g} | char speed: {:g}", level.level(), level.speed(), speed.Value());
}

}  // namespace minnow
