/*
 * Carries a velocity through a solid in the solid world and shows the outcome on the transform.
 * Physics calls BeginStep, simulates, then calls EndStep; between steps Show places the transform
 * between _previous and _position. _shown is what the transform last said, so a different value
 * there means that other code wrote to it, and the body is put at that place.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Data("constraints", &Rigidbody::_constraints);
    fields.Data("mass", &Rigidbody::_mass).Above(0);
}

void Rigidbody::setConstraints(Constraints constraints) {
    // Set first, because setVelocity filters by freedom(), which reads it.
    _constraints = constraints;
    setVelocity(_velocity);
    if (constraints == Constraints::FreezeAll) {
        RestAtTransform();
    }
}

void Rigidbody::OnEnable() {
    RestAtTransform();
    Physics::current()._bodies.push_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(Physics::current()._bodies, this);
    _solid.reset();
}

Vector3 Rigidbody::freedom() const {
    switch (_constraints) {
        case Constraints::None: return Vector3(1);
        case Constraints::FreezeHeight: return {1, 0, 1};
        default: return Vector3(0);
    }
}

Ref<Collider> Rigidbody::FindSolidCollider() const {
    for (const Ref<Collider>& collider : GetComponents<Collider>()) {
        if (collider->isActiveAndEnabled() && !collider->trigger()) {
            return collider;
        }
    }
    return nullptr;
}

std::optional<Shape> Rigidbody::BeginStep() {
    FollowTransformWrites();
    const Ref<Collider> collider = FindSolidCollider();
    if (!collider) {
        _solid.reset();
        return std::nullopt;
    }
    Shape shape = collider->shape();
    // The transform may stand between two steps, so the offset is taken from what it shows and
    // added to the real position: shown at 4 with the centre at 5, a body at 6 gets its solid at
    // 7.
    _offset = shape.center - _shown;
    shape.center = _position + _offset;
    if (_solid) {
        _solid->Place(shape);
    } else {
        Physics& physics = Physics::current();
        _solid = std::make_unique<SolidWorld::Solid>(physics._solids, SolidWorld::Kind::Body, shape,
                                                     physics.FilterFor(object()), _mass);
    }
    _solid->Drive(_velocity, freedom());
    return shape;
}

void Rigidbody::EndStep() {
    _previous = _position;
    if (_solid) {
        // Adds only the solid's displacement, times the freedom, so a frozen axis keeps its exact
        // value.
        _position += (_solid->center() - (_position + _offset)) * freedom();
        setVelocity(_solid->velocity());
    } else {
        _position += _velocity * Time::kPhysicsStep;
    }
    // Contacts are found where the body really is.
    Show(1);
}

void Rigidbody::Show(float stepShare) {
    FollowTransformWrites();
    if (const Vector3 position = Lerp(_previous, _position, stepShare); position != _shown) {
        transform().setPosition(position);
        // Read back rather than copied, so that rounding in the transform is not taken for a write
        // by other code.
        _shown = transform().position();
    }
}

void Rigidbody::RestAtTransform() {
    _previous = _position = _shown = transform().position();
}

void Rigidbody::FollowTransformWrites() {
    if (transform().position() != _shown) {
        RestAtTransform();
    }
}

}  // namespace engine
