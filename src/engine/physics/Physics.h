#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/physics/SolidWorld.h"

namespace engine {

class Rigidbody;
class Walls;

/// Steps the bodies of a world and reports its contacts.
class Physics {
public:
    static Physics& current();

    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The first solid that stops `caster` which `shape` meets on its way along `motion`.
    std::optional<CastHit> Cast(const Shape& shape, Vector3 motion, const Object& caster);

    /// Every solid of the wall layer.
    std::vector<Shape> WallShapes() const;
    /// Rises whenever a wall appears.
    int wallsRaised() const { return _wallsRaised; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Walls;

    /// A solid collider's stand-in in the solid world. Only those near a body have one, so that a crowd of
    /// solid fishes costs the simulation nothing.
    struct StandIn {
        const Collider* collider;
        std::unique_ptr<SolidWorld::Solid> solid;
        bool needed;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Resize(Collider& collider) { _colliders.Resize(collider); }
    SolidFilter FilterFor(const Object& object) const;
    std::unique_ptr<SolidWorld::Solid> RaiseWall(const Shape& shape);
    void PlaceStandInsAround(const Shape& shape, float travel, const Object& mover);
    void Step();

    const PhysicsSettings& _settings;
    SolidWorld _solids;
    ColliderGroups _colliders;
    Contacts _contacts;
    std::vector<Rigidbody*> _bodies;
    std::vector<const Walls*> _walls;
    std::vector<StandIn> _standIns;
    int _wallsRaised = 0;
};

}  // namespace engine
