/*
 * Plays one configured tween on the component's own transform and puts the part it moved back when
 * stopped. Play goes through Stop first, then takes the tween for the configured kind from
 * MakeTween and adds delay, loops and clock. Once the delay is over, the start callback stores a
 * closure with the rest pose in _restore, which Stop later takes out and runs.
 */
#include "engine/tween/TweenAnimator.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/tween/PunchTweens.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

using Kind = TweenAnimator::Kind;

/// Keeps only what `kind` moves, so that a bob and a spin can share an object.
std::function<void()> RememberPose(Transform& target, Kind kind) {
    // Move, PunchPosition and Shake fall through to the last return, since all three displace the
    // position. The closures hold the transform by reference, so they must not outlive it.
    if (kind == Kind::Rotate || kind == Kind::PunchRotation) {
        return [&target, rest = target.localRotation()] { target.setLocalRotation(rest); };
    }
    if (kind == Kind::Scale || kind == Kind::PunchScale) {
        return [&target, rest = target.localScale()] { target.setLocalScale(rest); };
    }
    return [&target, rest = target.localPosition()] { target.setLocalPosition(rest); };
}

}  // namespace

EnumNames<Kind> NamesOf(Kind) {
    return {{"Move", Kind::Move},
            {"Rotate", Kind::Rotate},
            {"Scale", Kind::Scale},
            {"PunchPosition", Kind::PunchPosition},
            {"PunchRotation", Kind::PunchRotation},
            {"PunchScale", Kind::PunchScale},
            {"Shake", Kind::Shake}};
}

void TweenAnimator::Describe(Fields<TweenAnimator>& fields) {
    fields.Data("kind", &TweenAnimator::_kind);
    fields.Data("amount", &TweenAnimator::_amount);
    fields.Data("duration", &TweenAnimator::_duration).AtLeast(0);
    fields.Data("delay", &TweenAnimator::_delay).AtLeast(0);
    fields.Data("ease", &TweenAnimator::_ease);
    fields.Data("loops", &TweenAnimator::_loops).AtLeast(kLoopForever);
    fields.Data("loopType", &TweenAnimator::_loopType);
    fields.Data("vibrato", &TweenAnimator::_vibrato).AtLeast(0);
    fields.Data("elasticity", &TweenAnimator::_elasticity).AtLeast(0);
    fields.Data("unscaled", &TweenAnimator::_unscaled);
    fields.Data("playOnEnable", &TweenAnimator::_playOnEnable);
}

void TweenAnimator::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void TweenAnimator::Play() {
    // Has to come before the new tween is built: on a replay while a bob is 0.2 above rest, the
    // start callback would otherwise remember the raised pose as rest, and replays would drift.
    Stop();
    _tween = MakeTween().SetDelay(_delay).SetLoops(_loops, _loopType).SetUnscaled(_unscaled).OnStart([this] {
        // Rest is read only now: a pooled object is put in its place after it is enabled.
        _restore = RememberPose(transform(), _kind);
        onStart.Invoke();
    });
}

void TweenAnimator::Stop() {
    _tween.Kill();
    // Emptying _restore means a second Stop restores nothing. During the delay it is still empty,
    // so the transform stays as it was placed.
    if (const auto restore = std::exchange(_restore, nullptr)) {
        restore();
    }
}

Tween TweenAnimator::MakeTween() {
    Transform& target = transform();
    switch (_kind) {
        // The first three kinds take the configured ease; punches and shakes ignore it.
        case Kind::Move: return TweenLocalPositionBy(this, target, _amount, _duration).SetEase(_ease);
        case Kind::Rotate: return TweenLocalRotationBy(this, target, _amount, _duration).SetEase(_ease);
        case Kind::Scale: return TweenScaleBy(this, target, _amount, _duration).SetEase(_ease);
        case Kind::PunchPosition:
            return PunchPosition(this, target, _amount, _duration, _vibrato, _elasticity);
        case Kind::PunchRotation:
            return PunchRotation(this, target, _amount, _duration, _vibrato, _elasticity);
        case Kind::PunchScale: return PunchScale(this, target, _amount, _duration, _vibrato, _elasticity);
        case Kind::Shake: return ShakePosition(this, target, _amount, _duration, _vibrato);
    }
    return {};
}

}  // namespace engine
