#pragma once

namespace minnow {

/// How far a timed action, such as a cooldown or a wind-up, has come.
class TimeProgressData {
public:
    TimeProgressData() = default;
    TimeProgressData(float current, float target) : _currentTime(current), _targetTime(target) {}

    float currentTime() const { return _currentTime; }
    float targetTime() const { return _targetTime; }
    float leftTime() const { return _targetTime - _currentTime; }
    /// Not finite for a target of 0.
    float progress() const { return _currentTime / _targetTime; }

private:
    float _currentTime = 0;  // seconds
    float _targetTime = 0;   // seconds
};

}  // namespace minnow
