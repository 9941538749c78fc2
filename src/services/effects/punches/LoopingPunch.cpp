/*
 * Runs single punches, loops and the easing back to scale 1 through one shared `_tween`, whose
 * being active keeps a second punch from starting. Subclasses supply the punch itself in
 * `StartPunch`.
 */
#include "services/effects/punches/LoopingPunch.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void LoopingPunch::Describe(Fields<LoopingPunch>& fields) {
    fields.Data("_loopOnStart", &LoopingPunch::_loopOnStart);
    fields.Data("_killOnReUse", &LoopingPunch::_killOnReUse);
    fields.Data("_target", &LoopingPunch::_target);
}

Tween LoopingPunch::Punch(Transform& model) {
    if (!_tween.active()) {
        _target->setLocalScale(Vector3(1));
        _tween = StartPunch(model);
    }
    return _tween;
}

void LoopingPunch::PunchLoop() {
    if (_killOnReUse) {
        // Killing first lets the check below pass, so the loop restarts at once; otherwise a
        // running tween makes this call do nothing.
        _tween.Kill();
    }
    if (!_tween.active()) {
        StartLoop();
    }
}

void LoopingPunch::StopLoop() {
    _tween.Kill();
    _tween = TweenScale(this, *_target, 1, _time);
}

void LoopingPunch::StartLoop() {
    Punch().SetLoops(kLoopForever, LoopType::Yoyo);
}

void LoopingPunch::OnEnable() {
    if (_loopOnStart) {
        DelayedCall(this, _startDelay, [this] { PunchLoop(); }).SetTag(this);
    }
}

void LoopingPunch::OnDisable() {
    // This also reaches the delayed start, which carries this object as its tag and is not held in
    // `_tween`.
    KillTweens(this);
    _tween.Kill();
    if (_target) {
        _target->setLocalScale(Vector3(1));
    }
}

}  // namespace minnow
