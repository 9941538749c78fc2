/*
 * Applies the size modifiers to the dimensions of spheres and capsules. Each update starts from
 * the dimensions remembered by InitStartSize, not from the current ones, so repeated updates do
 * not compound.
 */
#include "services/modules/ColliderSizeModule.h"

namespace minnow {

void SphereColliderSizeModule::InitStartSize() {
    _startRadius = targetCollider().radius();
}

void SphereColliderSizeModule::UpdateSize() {
    targetCollider().setRadius(size.Calculate(_startRadius));
}

void CapsuleColliderSizeModule::InitStartSize() {
    _startRadius = targetCollider().radius();
    _startHeight = targetCollider().height();
}

void CapsuleColliderSizeModule::UpdateSize() {
    targetCollider().setRadius(size.Calculate(_startRadius));
    targetCollider().setHeight(size.Calculate(_startHeight));
}

}  // namespace minnow
