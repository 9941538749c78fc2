#pragma once

#include <optional>

#include "core/modules/ISceneInitializer.h"
#include "engine/scene/Component.h"
#include "gameplay/combat/ICharacterMovement.h"

namespace minnow {

/// The speed of a fish and the hold that stops it. It takes on the stage's speed modifier.
class CharacterMovementModule : public Component, public ICharacterMovement, public ISceneInitializer {
public:
    ModifiedValue<float>& speed() final;
    Blocker& blocker() final { return _blocker; }
    virtual float startSpeed() const = 0;

    InitializeOrder order() const override { return InitializeOrder::CompleteInit; }
    void Initialize() override;

protected:
    void OnEnable() override;

    virtual void OnStopMovement() = 0;
    virtual void OnContinueMovement() = 0;
    virtual void OnSpeedChange() = 0;

private:
    void OnFrame() override;
    void SetStopped(bool stopped);

    Blocker _blocker;
    std::optional<ModifiedValue<float>> _speed;
    float _knownStartSpeed = 0;
    bool _stopped = false;
};

}  // namespace minnow
