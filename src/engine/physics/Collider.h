#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A volume that follows its object: a solid stops bodies, and a trigger reports what enters and leaves it.
///
/// Two colliders are in contact when one is a trigger and their layers touch. The components on both their
/// objects get `OnContactEnter` and `OnContactExit` with the other collider. Disabling gives no exit.
/// The object's layer is read when the collider is enabled.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool trigger() const { return _trigger; }
    Vector3 center() const { return _center; }

    /// In the world, as the transform stands now, whether enabled or not.
    virtual Shape shape() const = 0;
    Bounds bounds() const { return shape().bounds(); }

protected:
    /// For subclasses to call after a change of size.
    void Resized();

private:
    friend class ColliderGroups;

    void OnEnable() override;
    void OnDisable() override;
    /// How far the volume extends from its own centre, before scaling.
    virtual float localReach() const = 0;

    Vector3 _center;  // in the object's space
    bool _trigger = false;
    Layer _layer;
    std::uint64_t _stint = 0;  // a number of its own for each spell of being enabled; 0 between them
};

}  // namespace engine
