#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Grid;
class PathFinder;

/// Swims its object to a destination, nose first and around walls, without changing its height.
/// Others may move or turn the object at any time. Everything here can be called while it is disabled.
class Agent final : public Component {
public:
    static void Describe(Fields<Agent>& fields);

    /// Sets off. When the point cannot be reached, the agent goes as near to it as it can.
    void SetDestination(Vector3 destination);
    Vector3 destination() const { return _destination; }
    void Stop();
    /// True before the first destination, on arrival and after `Stop`.
    bool isStopped() const { return _isStopped; }
    /// Along the way; in a straight line until the way has been found, later in the frame.
    float remainingDistance() const { return _remainingDistance; }
    Vector3 velocity() const { return {_velocity.x, 0, _velocity.y}; }

    /// The speed that content gives it, whatever has been set since.
    float defaultSpeed() const { return _defaultSpeed; }
    float speed() const { return _speed.value_or(_defaultSpeed); }
    void setSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    float stoppingDistance() const { return _stoppingDistance; }
    void setStoppingDistance(float distance) { _stoppingDistance = distance; }

private:
    friend class AgentAvoidance;
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    /// `grid` is null in a scene without one.
    void Advance(float seconds, const Grid* grid, PathFinder& finder);
    void Plan(Vector2 position, const Grid* grid, PathFinder& finder);
    void PassCorners(Vector2 position, float stride, const Grid& grid);
    void TakeNextCorner();
    /// Gives the new heading.
    Vector2 Turn(Vector2 wanted, float seconds);
    float PaceFor(Vector2 heading, Vector2 wanted, float toCorner) const;
    Vector2 StayOnGround(Vector2 position, Vector2 motion, const Grid& grid);

    float _defaultSpeed = 3.5f;      // units a second
    float _acceleration = 12;        // units a second, each second
    float _angularSpeed = 360;       // degrees a second, at most
    float _stoppingDistance = 0.1f;  // this near counts as arrived

    std::optional<float> _speed;
    bool _isStopped = true;
    bool _needsPlan = false;
    float _sincePlan = 0;  // seconds
    float _pace = 0;       // the present speed along the heading
    float _remainingDistance = 0;
    float _laterLegs = 0;  // the length of the way beyond the next corner
    Vector3 _destination;
    Vector2 _position;  // where the agent left its object
    Vector2 _velocity;
    Vector2 _corner;                     // the point it is heading for
    std::vector<Vector2> _laterCorners;  // the last one first

    // From the avoidance.
    float _sidestep = 0;  // to the right, as a share of the way ahead
    Vector2 _drift;       // units a second
};

}  // namespace engine
