#pragma once

#include <memory>
#include <optional>

#include "engine/content/EnumNames.h"
#include "engine/physics/SolidWorld.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves its object by a velocity, sliding the object's solid collider along the solids that its layer
/// touches. Steered into a wall at a slant, it keeps its pace along it; head-on, or into a corner, it stops.
/// It has no weight or friction and never turns. Between physics steps the transform glides from
/// one position to the next; writing to the transform puts the body there.
class Rigidbody final : public Component {
public:
    enum class Constraints {
        None,
        FreezeHeight,
        FreezeAll,  // ignores its velocity and cannot be pushed
    };

    static void Describe(Fields<Rigidbody>& fields);

    /// Units a second. After a step it is what the solids in the way have left of it.
    Vector3 velocity() const { return _velocity; }
    void setVelocity(Vector3 velocity) { _velocity = velocity * freedom(); }
    Constraints constraints() const { return _constraints; }
    void setConstraints(Constraints constraints);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 freedom() const;
    Ref<Collider> FindSolidCollider() const;
    /// Gives the body's shape where it really is, if it has one.
    std::optional<Shape> BeginStep();
    void EndStep();
    void Show(float stepShare);
    void RestAtTransform();
    void FollowTransformWrites();

    Constraints _constraints = Constraints::None;
    float _mass = 1;  // matters only between bodies

    Vector3 _velocity;
    Vector3 _previous;  // the position before the last step
    Vector3 _position;
    Vector3 _shown;   // what the transform said when it was last looked at
    Vector3 _offset;  // from the position to the centre of the solid
    std::unique_ptr<SolidWorld::Solid> _solid;
};

inline EnumNames<Rigidbody::Constraints> NamesOf(Rigidbody::Constraints) {
    using enum Rigidbody::Constraints;
    return {{"None", None}, {"FreezeHeight", FreezeHeight}, {"FreezeAll", FreezeAll}};
}

}  // namespace engine
