#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/Shape.h"

namespace engine {

/// Where a cast first meets a solid.
struct CastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;  // travelled before the hit
};

/// Which layers something is on, and which it is stopped by; one bit a layer.
struct SolidFilter {
    std::uint32_t layers = ~0u;
    std::uint32_t stoppedBy = ~0u;
    const void* owner = nullptr;  // a cast passes through the solids of its own owner
};

/// The solids of a world and the bodies that move among them, frictionless and never spinning.
class SolidWorld {
    struct Simulation;

public:
    enum class Kind {
        Wall,      // never gives way, and nothing can be pushed into it
        Obstacle,  // moved from outside; it nudges bodies out of its way
        Body,      // moved by its velocity
    };

    /// One shape in the world, for as long as this lives.
    class Solid {
    public:
        Solid(SolidWorld& world, Kind kind, const Shape& shape, SolidFilter filter, float mass = 1);
        Solid(const Solid&) = delete;
        Solid& operator=(const Solid&) = delete;
        ~Solid();

        /// Moves, turns and resizes it at once.
        void Place(const Shape& shape);
        Vector3 center() const;
        Vector3 velocity() const;
        /// `freedom` is 1 on each axis that a body may move along and 0 on the others.
        void Drive(Vector3 velocity, Vector3 freedom);

    private:
        struct State;

        std::shared_ptr<Simulation> _simulation;
        std::unique_ptr<State> _state;
    };

    SolidWorld();

    void Step(float seconds);
    /// The first solid that `shape` meets on its way along `motion`. Solids it moves away from are passed.
    std::optional<CastHit> Cast(const Shape& shape, Vector3 motion, SolidFilter filter) const;

private:
    std::shared_ptr<Simulation> _simulation;  // shared, so that solids and world may go in any order
};

}  // namespace engine
