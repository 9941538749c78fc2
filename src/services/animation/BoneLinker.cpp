/*
 * Copies a bone's position, and in the derived class its rotation too, to the component's own
 * object. The bone is looked up once through the linker's animator and then reused.
 */
#include "services/animation/BoneLinker.h"

#include "engine/scene/Object.h"

namespace minnow {

void BoneLinkerWithoutRotation::Describe(Fields<BoneLinkerWithoutRotation>& fields) {
    fields.Data("_animatorLinker", &BoneLinkerWithoutRotation::_animatorLinker);
    fields.Data("_boneToLink", &BoneLinkerWithoutRotation::_boneToLink);
}

void BoneLinkerWithoutRotation::Actualize() {
    transform().setPosition(targetBone().position());
}

Transform& BoneLinkerWithoutRotation::targetBone() {
    if (!_targetBoneCashed) {
        // The linker must have an animator by the first call, as the result is dereferenced here.
        _targetBoneCashed = _animatorLinker->animator()->GetBoneTransform(_boneToLink);
    }
    return *_targetBoneCashed;
}

void BoneLinker::Actualize() {
    BoneLinkerWithoutRotation::Actualize();
    transform().setRotation(targetBone().rotation());
}

}  // namespace minnow
