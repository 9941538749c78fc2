#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Plays a tween written in content on its own transform while it is enabled: a bob, a pulse, a spin.
///
///     TweenAnimator: {kind: Move, amount: [0, 0.3, 0], duration: 0.8}
///     TweenAnimator: {kind: Rotate, amount: [0, 360, 0], duration: 2, ease: Linear, loopType: Restart}
class TweenAnimator final : public Component {
public:
    /// `amount` is an offset for moves, degrees for rotations and a factor for `Scale`.
    enum class Kind { Move, Rotate, Scale, PunchPosition, PunchRotation, PunchScale, Shake };

    static void Describe(Fields<TweenAnimator>& fields);

    /// Starts over from the pose at rest.
    void Play();
    /// Goes back to the pose at rest.
    void Stop();
    Tween tween() const { return _tween; }

    /// Each time the animation starts, after its delay.
    Event<> onStart;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Tween MakeTween();

    Kind _kind = Kind::Move;
    Vector3 _amount;
    float _duration = 1;  // seconds of one loop
    float _delay = 0;
    Ease _ease = Ease::InOutSine;  // punches and shakes have their own rhythm
    int _loops = kLoopForever;
    LoopType _loopType = LoopType::Yoyo;
    int _vibrato = 10;
    float _elasticity = 1;
    bool _unscaled = false;
    bool _playOnEnable = true;

    Tween _tween;
    std::function<void()> _restore;  // set while the transform is away from rest
};

EnumNames<TweenAnimator::Kind> NamesOf(TweenAnimator::Kind);

}  // namespace engine
