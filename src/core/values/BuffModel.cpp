/*
 * Runs one timed value. The constructor applies it and starts a tween from 0 to 1, whose steps
 * update the elapsed time and whose end calls Remove; that undoes the value first and tells the
 * listeners afterwards.
 */
#include "core/values/BuffModel.h"

#include "core/values/ValueModifier.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

template <class T>
BuffModel<T>::BuffModel(Sender sender, float duration, T buffValue, const Action& apply, Action remove)
    : _sender(sender), _duration(duration), _buffValue(buffValue), _remove(std::move(remove)) {
    if (apply) {
        apply(_buffValue);
    }
    RefreshBuff();
}

template <class T>
void BuffModel<T>::UpdateDuration(float duration) {
    _duration = duration;
    RefreshBuff();
}

template <class T>
void BuffModel<T>::RefreshBuff() {
    // Without this the earlier tween would run on and end the buff at its former time.
    _buffTween.Kill();
    _buffTween = TweenFloat(this, 0, 1, _duration, [this](float progress) { Advance(progress); });
    _buffTween.OnComplete([this] { Remove(); });
}

template <class T>
void BuffModel<T>::Remove() {
    // The module lets go of a buff that ends or is replaced, which may happen in the calls below.
    const auto keepAlive = this->weak_from_this().lock();
    // Remove can also be called early, and a tween still running would then remove the value a
    // second time.
    _buffTween.Kill();
    _completed = true;
    if (_remove) {
        _remove(_buffValue);
    }
    onComplete.Dispatch(*this);
}

template <class T>
void BuffModel<T>::Dispose() {
    onComplete.OffAll();
    onUpdate.OffAll();
    _buffTween.Kill();
}

template <class T>
void BuffModel<T>::Advance(float progress) {
    const auto keepAlive = this->weak_from_this().lock();
    // Progress 0.5 of a 4 second buff gives 2.
    _elapsed = _duration * progress;
    onUpdate.Dispatch(*this);
}

template class BuffModel<Sender>;
template class BuffModel<FloatModifier>;
template class BuffModel<IntModifier>;

}  // namespace minnow
