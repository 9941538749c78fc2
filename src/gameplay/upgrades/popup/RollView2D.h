#pragma once

#include "core/pools/MonoPool.h"
#include "engine/inject/Container.h"
#include "gameplay/upgrades/popup/RollPointView.h"

namespace minnow {

/// The motion of a slot machine's reel: a ring of slots that turns past a window at its own origin.
class Reel : public Component {
public:
    static void Describe(Fields<Reel>& fields);

    /// Turns at full speed for `duration` seconds, and then slows down on to the target.
    void Rotate(float duration, float slowDownDuration, TweenCallback onEnd);
    /// Stops without calling back, with the first slot in the window.
    void KillRotation();
    void SetRotationInternal(int toIndex);

    TheSignal<> onRotate;  // in each frame of a spin

protected:
    virtual bool overshootAtRotationEnd() const { return false; }
    virtual bool isIndependentUpdate() const { return false; }

    virtual RollPoint& slot(int index) = 0;
    /// Puts the target, if there is one, on the slot that is going to stop in the window.
    virtual void ShowTargetOn(int index) = 0;
    virtual void ClearTarget() = 0;

    int pointsCount() const { return _pointsCount; }
    int currentIndex() const { return _currentIndex; }
    float yOffset() const { return _yOffset; }

private:
    /// `turn` is the index in the window, with its fraction.
    void PlaceSlots(float turn);
    Tween Turn(int from, int to, float duration);

    int _pointsCount = 0;
    float _yOffset = 0;                // between slots
    float _rotationSpeed = 18;         // slots a second
    float _rotationSpeedSlowDown = 9;  // the same, on average, while it slows down
    int _direction = -1;               // of the slots: -1 is down

    int _currentIndex = 0;  // the slot in the window, once the running spin is over
    Tween _rotationSequence;
};

/// A reel of pooled slots `T`, each showing a config `U`.
template <class T, class U>
class RollView2D : public Reel {
public:
    static void Describe(Fields<RollView2D>& fields) {
        fields.template Extends<Reel>();
        fields.Data("_slotPointsPool", &RollView2D::_slotPointsPool);
        fields.Inject(&RollView2D::_diContainer);
    }

    /// Made on first use.
    const std::vector<Ref<T>>& slotPoints() {
        _slotPointsPool.Initialize(*_diContainer);
        for (int row = static_cast<int>(_slotPoints.size()); row < pointsCount(); ++row) {
            const Ref<T> point = _slotPoints.emplace_back(_slotPointsPool.Get());
            point->Initialize(row);
            point->transform().setLocalPosition({0, static_cast<float>(row) * yOffset(), 0});
        }
        return _slotPoints;
    }

    /// From the window upwards.
    std::vector<Ref<T>> GetVisibleSlotPoints(int count) {
        std::vector<Ref<T>> visible;
        for (int row = 0; row < count; ++row) {
            visible.push_back(slotPoints()[(currentIndex() + row) % pointsCount()]);
        }
        return visible;
    }

    /// What the next spin stops on.
    void SetTargetToRotateTo(Ref<U> config, Ref<Sprite> sprite) {
        _targetToRotateToConfig = config;
        _targetSprite = sprite;
    }

private:
    T& slot(int index) final { return *slotPoints()[index]; }
    void ShowTargetOn(int index) final {
        if (_targetToRotateToConfig) {
            slot(index).SetConfig(_targetToRotateToConfig, _targetSprite);
        }
    }
    void ClearTarget() final { SetTargetToRotateTo(nullptr, nullptr); }

    Ref<Container> _diContainer;
    MonoPool<T> _slotPointsPool;

    std::vector<Ref<T>> _slotPoints;
    Ref<U> _targetToRotateToConfig;
    Ref<Sprite> _targetSprite;
};

}  // namespace minnow
