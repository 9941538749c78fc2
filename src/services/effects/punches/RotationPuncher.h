#pragma once

#include "services/effects/punches/LoopingPunch.h"

namespace minnow {

/// Wags its target. In a loop, each punch goes the other way than the last.
class RotationPuncher final : public LoopingPunch {
public:
    static void Describe(Fields<RotationPuncher>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }
    Tween StartPunch(Transform& model) override;
    void StartLoop() override;

    Vector3 _punch;  // degrees
    int _vibrato = 2;
    float _elasticity = 1;

    float _direction = 1;
};

}  // namespace minnow
