/*
 * Moves an object along a planned way, one step for each `Advance`. A step plans if it must, drops
 * the corners it has passed and stops on arrival; otherwise it turns, picks a pace, adds the drift
 * and keeps the result on walkable ground. `SetDestination` only records the goal and asks for a
 * plan, which the next `Advance` makes. `_laterCorners` works as a stack, with the next corner at
 * its back.
 */
#include "engine/navigation/Agent.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kTurnEase = 10;              // the share of the remaining turn made in a second
constexpr float kTurningReserve = 0.6f;      // the share of the angular speed that is counted on
constexpr float kDisplacedDistance = 0.01f;  // further from its last place, it has been moved
constexpr float kCornerSight = 1;            // this near a corner, the agent looks past it
constexpr float kReplanInterval = 0.25f;     // seconds, while it keeps bumping into walls

/// The same as `LookRotation`, without the trigonometry.
Quaternion Facing(Vector2 heading) {
    // With heading (sin a, cos a), both forms are multiples of (cos a/2, sin a/2). The split keeps
    // the length away from 0: for (0, -1) the first form would give (0, 0), while the second gives
    // (0, 2), a half turn.
    const Vector2 half = glm::normalize(heading.y >= 0 ? Vector2(1 + heading.y, heading.x)
                                                       : Vector2(heading.x, 1 - heading.y));
    return {half.x, 0, half.y, 0};
}

}  // namespace

void Agent::Describe(Fields<Agent>& fields) {
    fields.Data("speed", &Agent::_defaultSpeed).AtLeast(0);
    fields.Data("acceleration", &Agent::_acceleration).Above(0);
    fields.Data("angularSpeed", &Agent::_angularSpeed).Above(0);
    fields.Data("stoppingDistance", &Agent::_stoppingDistance).Above(0);
}

void Agent::SetDestination(Vector3 destination) {
    _destination = destination;
    _remainingDistance = glm::distance(OnPlane(destination), OnPlane(transform().position()));
    _isStopped = false;
    _needsPlan = true;
}

void Agent::Stop() {
    _isStopped = true;
    _remainingDistance = 0;
    _pace = 0;
    _velocity = {};
}

void Agent::OnEnable() {
    Crowd::current().agents.push_back(this);
    // The crowd flags only listed agents when the grid changes, so a change made while this one
    // was disabled would be missed.
    _needsPlan = true;
}

// `_isStopped` and the destination are kept, so an agent disabled on its way sets off again, from
// a standstill, once enabled.
void Agent::OnDisable() {
    std::erase(Crowd::current().agents, this);
    _pace = 0;
    _velocity = {};
}

void Agent::Advance(float seconds, const Grid* grid, PathFinder& finder) {
    const Vector3 start = transform().position();
    const Vector2 position = OnPlane(start);
    _sincePlan += seconds;
    // `_position` is where the last step left the object, so its own motion does not count as
    // displacement.
    if (_needsPlan || SqrLength(position - _position) > kDisplacedDistance * kDisplacedDistance) {
        Plan(position, grid, finder);
    }
    // Arrival allows for a whole step, or a fast agent would overshoot: at pace 6 and 0.05 s it
    // stops within 0.3, even with a stopping distance of 0.1.
    const float stride = std::max(_pace * seconds, _stoppingDistance);
    if (grid) {
        PassCorners(position, _pace * seconds, *grid);
    }
    const float toCorner = glm::distance(position, _corner);
    _remainingDistance = toCorner + _laterLegs;
    if (_remainingDistance <= stride) {
        Stop();
        return;
    }

    const Vector2 course = Normalized(_corner - position);
    const Vector2 wanted = Normalized(course + RightOf(course) * _sidestep);
    const Vector2 heading = Turn(wanted, seconds);
    _pace = MoveTowards(_pace, PaceFor(heading, wanted, toCorner), _acceleration * seconds);

    // The drift bypasses heading and pace, so an overlap can push the agent sideways or backwards.
    Vector2 motion = (heading * _pace + _drift) * seconds;
    if (grid) {
        motion = StayOnGround(position, motion, *grid);
    }
    // Taken after the walls have had their say. The division relies on the crowd never passing a
    // step of 0 seconds.
    _velocity = motion / seconds;
    _position = position + motion;
    transform().setPosition({_position.x, start.y, _position.y});
}

void Agent::Plan(Vector2 position, const Grid* grid, PathFinder& finder) {
    _needsPlan = false;
    _sincePlan = 0;
    // If the finder adds no corners, the agent already stands on its corner, and `Advance` stops
    // it.
    _corner = grid ? position : OnPlane(_destination);
    _laterCorners.clear();
    if (grid) {
        finder.Find(*grid, position, OnPlane(_destination), _laterCorners);
    }
    TakeNextCorner();
}

void Agent::PassCorners(Vector2 position, float stride, const Grid& grid) {
    while (!_laterCorners.empty()) {
        const float distance = glm::distance(position, _corner);
        // The last corner is never dropped here; the arrival test in `Advance` deals with it.
        const bool reached = distance <= std::max(stride, grid.nodeSize() * 0.2f);
        if (!reached && !(distance <= kCornerSight && grid.IsClear(position, _laterCorners.back()))) {
            return;
        }
        TakeNextCorner();
    }
}

void Agent::TakeNextCorner() {
    _laterLegs = 0;
    if (_laterCorners.empty()) {
        return;
    }
    // Summed before the pop: with C, B, A stored and A next, this adds CB and BA, the way that
    // remains beyond A.
    for (std::size_t i = 1; i < _laterCorners.size(); ++i) {
        _laterLegs += glm::distance(_laterCorners[i - 1], _laterCorners[i]);
    }
    _corner = _laterCorners.back();
    _laterCorners.pop_back();
}

Vector2 Agent::Turn(Vector2 wanted, float seconds) {
    Vector2 heading = Normalized(OnPlane(transform().forward()));
    if (heading == Vector2()) {
        heading = OnPlane(kForward);
    }
    // The sine stands in for the angle, and keeps growing beyond a right angle.
    const float sine = glm::dot(RightOf(heading), wanted);
    // At 30 degrees the error is 0.5, at 150 it is 2 - 0.5 = 1.5, and directly behind it is 2, so
    // the agent never stalls facing away.
    const float error = glm::dot(heading, wanted) >= 0 ? sine : std::copysign(2.0f, sine) - sine;
    const float limit = glm::radians(_angularSpeed) * seconds;
    const float turn = std::clamp(error * Clamp01(kTurnEase * seconds), -limit, limit);
    // Adding `turn` sideways rotates by its arctangent, which is never more than `turn`, so the
    // limit holds.
    heading = glm::normalize(heading + RightOf(heading) * turn);
    transform().setRotation(Facing(heading));
    return heading;
}

float Agent::PaceFor(Vector2 heading, Vector2 wanted, float toCorner) const {
    // Squared below: full speed when aligned, a quarter at a right angle, none when facing away.
    const float alignment = 0.5f + 0.5f * glm::dot(heading, wanted);
    // The speed from which the acceleration can just brake to rest in the distance left: 12 and
    // 1.5 give 6.
    const float braking = std::sqrt(2 * _acceleration * _remainingDistance);
    // Any faster, and the corner would lie inside the turning circle, to be circled for ever.
    const float offCourse = std::max(std::abs(glm::dot(RightOf(heading), wanted)), 0.01f);
    // A circle that leaves along the heading and meets the corner has the radius toCorner / (2 *
    // sine); times the angular speed, that is the pace. The floor of 0.01 prevents a division by
    // zero on course.
    const float turning = kTurningReserve * glm::radians(_angularSpeed) * toCorner / (2 * offCourse);
    return std::min({speed() * alignment * alignment, braking, turning});
}

Vector2 Agent::StayOnGround(Vector2 position, Vector2 motion, const Grid& grid) {
    // An agent that was put inside a wall is on its way out.
    const Grid::Area area = grid.AreaAt(position);
    if (area == 0 || grid.AreaAt(position + motion) == area) {
        return motion;
    }
    // Takes effect in the next `Advance`; the interval keeps an agent that leans on a wall from
    // searching every frame.
    _needsPlan = _sincePlan >= kReplanInterval;
    Vector2 slides[] = {{motion.x, 0}, {0, motion.y}};
    // The longer slide is tried first: (0.1, 0.3) becomes (0, 0.3) if that stays in the area, else
    // (0.1, 0).
    if (std::abs(motion.y) > std::abs(motion.x)) {
        std::swap(slides[0], slides[1]);
    }
    for (const Vector2& slide : slides) {
        if (grid.AreaAt(position + slide) == area) {
            return slide;
        }
    }
    return {};
}

}  // namespace engine
