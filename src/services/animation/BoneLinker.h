#pragma once

#include "engine/animation/Animator.h"
#include "services/animation/AnimatorLinker.h"

namespace minnow {

/// Keeps its object at a bone of a character, whichever way the bone turns.
class BoneLinkerWithoutRotation : public Component {
public:
    static void Describe(Fields<BoneLinkerWithoutRotation>& fields);

    virtual void Actualize();

protected:
    Transform& targetBone();

private:
    void OnLateFrame() final { Actualize(); }

    Ref<AnimatorLinker> _animatorLinker;
    Bone _boneToLink = Bone::Hips;

    Ref<Transform> _targetBoneCashed;
};

/// Keeps its object at a bone of a character, and turns it with the bone.
class BoneLinker final : public BoneLinkerWithoutRotation {
public:
    void Actualize() override;
};

}  // namespace minnow
