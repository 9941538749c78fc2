/*
 * Drives an Agent to a point or after a moving target. FollowTarget keeps the target and starts a
 * chain of delayed checks, each sending its current position to SetDestination. Requests are
 * dropped during a hold while the chain runs on, so a follow picks up again by itself afterwards.
 */
#include "gameplay/enemies/movement/AgentMovementModule.h"

#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Object.h"

namespace minnow {

void AgentMovementModule::Describe(Fields<AgentMovementModule>& fields) {
    fields.Data("_targetValidateDelay", &AgentMovementModule::_targetValidateDelay).Above(0);
    fields.Check(
        [](const AgentMovementModule& module) {
            return module.GetComponentInParent<Agent>(true) &&
                   module.GetComponentInParent<AgentAvoidance>(true);
        },
        "needs an Agent and an AgentAvoidance on its object or above it");
}

Agent& AgentMovementModule::agent() const {
    // Looked up on first use and kept, so it can be asked for before OnEnable has run.
    if (!_agent) {
        _agent = GetComponentInParent<Agent>(true);
    }
    return *_agent;
}

AgentAvoidance& AgentMovementModule::avoid() const {
    if (!_avoid) {
        _avoid = GetComponentInParent<AgentAvoidance>(true);
    }
    return *_avoid;
}

void AgentMovementModule::OnEnable() {
    CharacterMovementModule::OnEnable();
    avoidBlocker.onBlock.WhileEnabled(this, [this] { avoid().setEnabled(false); });
    avoidBlocker.onUnblock.WhileEnabled(this, [this] { avoid().setEnabled(true); });
}

void AgentMovementModule::SetDestination(Vector3 rawPoint) {
    if (!blocker().isBlocked()) {
        const Ref<NavigationGrid> grid = NavigationGrid::active();
        // Without an active grid the point is used as it is.
        agent().SetDestination(grid ? grid->GetNearest(rawPoint).worldPosition() : rawPoint);
    }
}

void AgentMovementModule::FollowTarget(Transform& target) {
    _target = target;
    onFollowTarget.Dispatch(_target);
    ValidateFollowDestination();
}

// Ends the checks but does not itself clear the agent's last destination.
void AgentMovementModule::StopFollow() {
    _target = nullptr;
    _targetValidationTween.Kill();
    onStopFollow.Dispatch();
}

void AgentMovementModule::ValidateFollowDestination() {
    // Drops the pending check, so that a new FollowTarget does not leave two chains running.
    _targetValidationTween.Kill();
    if (_target) {
        SetDestination(_target->position());
        _targetValidationTween =
            DelayedCall(this, _targetValidateDelay, [this] { ValidateFollowDestination(); });
    }
}

void AgentMovementModule::OnStopMovement() {
    agent().Stop();
    agent().setEnabled(false);
    speed().AddModifier(this, FloatModifier(0, NumericAction::Multiply));
}

void AgentMovementModule::OnContinueMovement() {
    agent().setEnabled(true);
    // Aims the agent at its own position so that it does not resume an old path; a followed target
    // replaces this at the next check.
    agent().SetDestination(agent().transform().position());
    speed().RemoveModifier(this);
}

void AgentMovementModule::OnSpeedChange() {
    // Speed changes during a hold are not passed to the agent.
    if (!blocker().isBlocked()) {
        agent().setSpeed(speed().Value());
    }
}

}  // namespace minnow
