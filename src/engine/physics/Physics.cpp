#include "engine/physics/Physics.h"

#include "engine/content/Assets.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Walls.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kPushAllowance = 0.5f;  // how far others may push a body in one step

}  // namespace

Physics& Physics::current() {
    return RunScoped<Physics>();
}

Physics::Physics() : _settings(Assets::current().Load<PhysicsSettings>("Settings/Physics")) {
    World::current().Schedule(Phase::Simulation, [this] { Step(); });
    World::current().Schedule(Phase::Interpolation, [this] {
        for (Rigidbody* body : _bodies) {
            body->Show(Time::physicsStepShare());
        }
    });
}

std::optional<CastHit> Physics::Cast(const Shape& shape, Vector3 motion, const Object& caster) {
    PlaceStandInsAround(shape, glm::length(motion), caster);
    return _solids.Cast(shape, motion, FilterFor(caster));
}

std::vector<Shape> Physics::WallShapes() const {
    std::vector<Shape> shapes;
    for (const Walls* walls : _walls) {
        shapes.insert(shapes.end(), walls->_shapes.begin(), walls->_shapes.end());
    }
    for (const auto& member : _colliders.solids(_settings.wallLayer())) {
        shapes.push_back(member.collider->shape());
    }
    return shapes;
}

void Physics::Add(Collider& collider) {
    _colliders.Add(collider);
    if (!collider.trigger() && collider.object().layer() == _settings.wallLayer()) {
        ++_wallsRaised;
    }
}

void Physics::Remove(Collider& collider) {
    _colliders.Remove(collider);
    std::erase_if(_standIns, [&](const StandIn& standIn) { return standIn.collider == &collider; });
}

SolidFilter Physics::FilterFor(const Object& object) const {
    return {object.layer().mask(), _settings.TouchedBy(object.layer()), &object};
}

std::unique_ptr<SolidWorld::Solid> Physics::RaiseWall(const Shape& shape) {
    ++_wallsRaised;
    const Layer layer = _settings.wallLayer();
    return std::make_unique<SolidWorld::Solid>(_solids, SolidWorld::Kind::Wall, shape,
                                               SolidFilter{layer.mask(), _settings.TouchedBy(layer)});
}

void Physics::PlaceStandInsAround(const Shape& shape, float travel, const Object& mover) {
    // A sphere around the start that holds the whole path: a reach of 1 and a travel of 3 find
    // members within 4.
    const float distance = shape.reach() + travel;
    ForEachLayer(_settings.TouchedBy(mover.layer()), [&](Layer layer) {
        const auto kind =
            layer == _settings.wallLayer() ? SolidWorld::Kind::Wall : SolidWorld::Kind::Obstacle;
        for (const auto& member : _colliders.solids(layer)) {
            if (!member.IsNear(shape.center, distance)) {
                continue;
            }
            const Collider& collider = *member.collider;
            if (const auto body = collider.GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) {
                continue;
            }
            if (const auto known = std::ranges::find(_standIns, &collider, &StandIn::collider);
                known != _standIns.end()) {
                // Placed again on every call, as the collider may have moved or changed size since
                // the last one.
                known->solid->Place(collider.shape());
                known->needed = true;
            } else {
                auto solid = std::make_unique<SolidWorld::Solid>(_solids, kind, collider.shape(),
                                                                 FilterFor(collider.object()));
                _standIns.push_back({&collider, std::move(solid), true});
            }
        }
    });
}

void Physics::Step() {
    for (StandIn& standIn : _standIns) {
        standIn.needed = false;
    }
    for (Rigidbody* body : _bodies) {
        if (const std::optional<Shape> shape = body->BeginStep()) {
            const float travel = glm::length(body->velocity()) * Time::kPhysicsStep + kPushAllowance;
            PlaceStandInsAround(*shape, travel, body->object());
        }
    }
    std::erase_if(_standIns, [](const StandIn& standIn) { return !standIn.needed; });

    _solids.Step(Time::kPhysicsStep);
    // Contacts read their shapes from the transforms, so every body must have written its new
    // position before they are sought.
    for (Rigidbody* body : _bodies) {
        body->EndStep();
    }
    _contacts.Update(_colliders, _settings);
}

}  // namespace engine
