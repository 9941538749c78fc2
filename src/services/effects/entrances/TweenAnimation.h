#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// The base of the animations that bring a `T` in afresh each time their object is enabled.
template <class T>
class TweenAnimation : public Component {
public:
    static void Describe(Fields<TweenAnimation>& fields) {
        fields.Data("PlayOnEnable", &TweenAnimation::PlayOnEnable);
    }

    /// Plays on the animation's own subject.
    Tween Animate() { return Animate(subject()); }
    virtual Tween Animate(T& source) = 0;
    /// Puts `source` into the state that the animation starts from.
    virtual void Prepare(T& source) = 0;

    /// Stops, and puts the own subject back to the start.
    void Restore() {
        _animationTweener.Kill();
        OnRestore();
    }

    bool PlayOnEnable = true;

protected:
    virtual T& subject() const = 0;
    virtual void OnRestore() { Prepare(subject()); }

private:
    void OnEnable() final {
        if (PlayOnEnable) {
            Restore();
            _animationTweener = Animate();
        }
    }

    void OnDisable() final {
        if (PlayOnEnable) {
            Restore();
        }
    }

    Tween _animationTweener;
};

}  // namespace minnow
