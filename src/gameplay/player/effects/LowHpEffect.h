#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

/// A warning that plays while its character is alive and low on health.
class LowHpEffect : public CombatCharacterComponent {
public:
    static void Describe(Fields<LowHpEffect>& fields);

protected:
    /// From 0 at the threshold to 1 at no health.
    float urgency() const;

    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
    /// Health has changed, and is still low.
    virtual void OnStillLow() {}

private:
    void OnEnable() override;
    float threshold() const;
    void SetPlaying(bool playing);

    float _lowHpValues = 0;  // the threshold, as a share of the maximum health

    bool _isPlaying = false;
};

}  // namespace minnow
