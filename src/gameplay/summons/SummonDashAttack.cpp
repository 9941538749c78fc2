/*
 * Runs a companion's dash as one routine that moves the body itself while movement and further
 * attacks are blocked. Attack stores the target and starts it; during the chase, contacts with the
 * other team gather in a list and the body turns to the target. A contact, a lost target or too
 * long a way makes Bite hand over that list, after which the body coasts straight on.
 */
#include "gameplay/summons/SummonDashAttack.h"

#include "core/maths/VectorExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/summons/Summon.h"
#include "gameplay/summons/SummonAttackModule.h"
#include "gameplay/summons/SummonEatModule.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {

void SummonDashAttack::Describe(Fields<SummonDashAttack>& fields) {
    fields.Requires<Collider>();
    fields.Data("_summon", &SummonDashAttack::_summon);
    fields.Data("_dashSpeed", &SummonDashAttack::_dashSpeed).Above(0);
    fields.Data("_dashAngularSpeed", &SummonDashAttack::_dashAngularSpeed).AtLeast(0);
    fields.Data("_minDashDuration", &SummonDashAttack::_minDashDuration).AtLeast(0);
    // Above zero because the loop in Dash runs only while some of this delay is left.
    fields.Data("_attackCompleteDelay", &SummonDashAttack::_attackCompleteDelay).Above(0);
    fields.Data("_maxAttackDistanceMultiplier", &SummonDashAttack::_maxAttackDistanceMultiplier).AtLeast(0);
    fields.Data("_sfx", &SummonDashAttack::_sfx);
    fields.Data("_speedAnimation", &SummonDashAttack::_speedAnimation);
}

void SummonDashAttack::Attack(BaseCombatCharacter& target) {
    if (!_dash.active()) {
        _currentTarget = target;
        _dash = StartRoutine(this, Dash());
    }
}

void SummonDashAttack::OnContactEnter(Collider& other) {
    const Ref<BaseCombatCharacter> character = other.GetComponent<BaseCombatCharacter>();
    if (_isAttack && character && character->team() != _summon->team()) {
        _enteredCharacters.push_back(character);
    }
}

Routine SummonDashAttack::Dash() {
    const ModifiedValue<float>& speed = _summon->movement().speed();
    _sfx->Play();
    _speedAnimation->ApplyFloat(1);
    SetDashing(true);
    LogInfo("Speed {:g}, {:g}", speed.startValue(), speed.Value());

    float minDuration = _minDashDuration;
    float crossed = 0;
    // The delay runs down only after the bite and once the minimum time is over. With a minimum of
    // 0.5 s and a delay of 0.2 s, a bite at 0.1 s still gives a dash of about 0.7 s.
    for (float completeTime = _attackCompleteDelay; completeTime > 0;) {
        minDuration -= Time::deltaTime();
        // Base speed is a factor of both the way crossed and its limit, so at a steady speed the
        // chase lasts about multiplier / _dashSpeed seconds: 2 / 4 gives 0.5 s.
        if (!_enteredCharacters.empty() || !_currentTarget || _currentTarget->isDead() ||
            crossed > _maxAttackDistanceMultiplier * speed.startValue()) {
            Bite();
        }
        // A missing or dead target has just ended the chase above, so TurnToTarget has one to
        // read.
        if (_isAttack) {
            TurnToTarget();
        } else if (minDuration <= 0) {
            completeTime -= Time::deltaTime();
        }

        const float step = speed.startValue() * _dashSpeed * Time::deltaTime();
        crossed += step;
        // An unwalkable way ends the dash at once, and during the chase that means without a bite.
        if (!Advance(step)) {
            break;
        }
        co_await NextFrame();
    }
    _sfx->Stop();
    SetDashing(false);
}

void SummonDashAttack::SetDashing(bool dashing) {
    _isAttack = dashing;
    _enteredCharacters.clear();
    for (Blocker* blocker : {&_summon->movement().blocker(), &_summon->attackModule().attackBlocker}) {
        dashing ? blocker->Add(this) : blocker->Remove(this);
    }
}

void SummonDashAttack::Bite() {
    // Later frames of the coast may call this again; the exchange lets one bite through per dash.
    // The list is empty when the chase ended without a contact.
    if (std::exchange(_isAttack, false)) {
        _summon->eatModule().Eat(
            std::make_shared<EatModule::Characters>(std::exchange(_enteredCharacters, {})));
    }
}

void SummonDashAttack::TurnToTarget() {
    Transform& body = _summon->transform();
    const Vector3 toTarget = WithY(_currentTarget->transform().position() - body.position(), 0);
    if (toTarget != Vector3(0)) {
        body.setRotation(
            RotateTowards(body.rotation(), LookRotation(toTarget), _dashAngularSpeed * Time::deltaTime()));
    }
}

bool SummonDashAttack::Advance(float distance) {
    Transform& body = _summon->transform();
    const Vector3 next = body.position() + body.forward() * distance;
    const bool open = NavigationGrid::active()->GetNearest(next).walkable;
    if (open) {
        body.setPosition(next);
    }
    return open;
}

}  // namespace minnow
