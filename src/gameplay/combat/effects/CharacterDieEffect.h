#pragma once

#include "core/modules/IModule.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace minnow {

class BaseCombatCharacter;

/// The end of a fish that nobody swallows: it rolls over, drifts and shrinks away.
class CharacterDieEffect final : public Component, public ISceneModule {
public:
    static void Describe(Fields<CharacterDieEffect>& fields);

    void Cast(BaseCombatCharacter& character);
    void TestCast();

private:
    float _rotateDuration = 0;  // seconds
    Vector3 _rotationDelta;     // degrees, about its own axes
    Ease _rotateEase = Ease::OutQuad;
    Vector3 _moveDelta;
    float _moveDuration = 0;  // seconds
    Ease _moveEase = Ease::OutQuad;
    Vector3 _targetScale;
    float _scaleDuration = 0;  // seconds, after the roll and the drift
    Ref<BaseCombatCharacter> _testCharacter;
};

}  // namespace minnow
