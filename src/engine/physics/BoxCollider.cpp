/*
 * Works out the box in world space from the object's transform whenever shape() is called, so
 * nothing is stored but the local size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Object.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Extends<Collider>();
    fields.Data("size", &BoxCollider::_size);
}

void BoxCollider::setSize(Vector3 size) {
    _size = size;
    Resized();
}

Shape BoxCollider::shape() const {
    return Shape::Box(transform().TransformPoint(center()), _size * transform().worldScale(),
                      transform().rotation());
}

}  // namespace engine
