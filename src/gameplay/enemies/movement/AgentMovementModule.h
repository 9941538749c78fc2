#pragma once

#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentAvoidance.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/movement/CharacterMovementModule.h"

namespace minnow {

/// Steers a fish's agent to a point or after a target.
class AgentMovementModule final : public CharacterMovementModule {
public:
    static void Describe(Fields<AgentMovementModule>& fields);

    Agent& agent() const;
    AgentAvoidance& avoid() const;
    float startSpeed() const override { return agent().defaultSpeed(); }

    /// Snaps the point to the grid. A held fish ignores it.
    void SetDestination(Vector3 rawPoint);
    /// Goes on through holds, until `StopFollow`.
    void FollowTarget(Transform& target);
    void StopFollow();

    Blocker avoidBlocker;  // while held, the fish swims through others
    TheSignal<Ref<Transform>> onFollowTarget;
    TheSignal<> onStopFollow;

private:
    void OnEnable() override;
    void OnStopMovement() override;
    void OnContinueMovement() override;
    void OnSpeedChange() override;
    void ValidateFollowDestination();

    float _targetValidateDelay = 0.25f;  // seconds between two looks at a followed target

    mutable Ref<Agent> _agent;
    mutable Ref<AgentAvoidance> _avoid;
    Ref<Transform> _target;
    Tween _targetValidationTween;
};

}  // namespace minnow
