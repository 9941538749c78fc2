#pragma once

#include <string>

#include "services/animation/AnimatorLinker.h"

namespace minnow {

/// Sets one named parameter of an animator: how gameplay starts a bite, a flinch or a death.
///
/// Each operation acts on the applier's own linker, unless it is given another linker or an animator.
class AnimationApplier final : public Component {
public:
    static void Describe(Fields<AnimationApplier>& fields);

    const std::string& animationName() const { return _animation; }
    Ref<AnimatorLinker> linker() const;

    /// Sets the parameter as content says. Of several kinds, the first of float, trigger, int, bool counts.
    void Apply() const { Apply(*linker()); }
    void Apply(const AnimatorLinker& animatorLinker) const;
    /// Sets a bool parameter to the opposite of what `Apply` does.
    void RevertBool() const { RevertBool(*linker()); }
    void RevertBool(const AnimatorLinker& animatorLinker) const;

    void ApplyFloat(float value) const { ApplyFloat(value, *linker()); }
    void ApplyFloat(float value, const AnimatorLinker& animatorLinker) const;
    void ApplyFloat(float value, Animator& animator) const;
    void ApplyInt(int value) const { ApplyInt(value, *linker()); }
    void ApplyInt(int value, const AnimatorLinker& animatorLinker) const;
    void ApplyInt(int value, Animator& animator) const;
    void ApplyBool(bool value) const { ApplyBool(value, *linker()); }
    void ApplyBool(bool value, const AnimatorLinker& animatorLinker) const;
    void ApplyBool(bool value, Animator& animator) const;
    void ApplyAsTrigger() const { ApplyAsTrigger(*linker()); }
    void ApplyAsTrigger(const AnimatorLinker& animatorLinker) const;
    void ApplyAsTrigger(Animator& animator) const;

    /// Switches root motion off and glides the animator's object back to its parent's origin.
    void ResetRootMotion();
    /// Breaks off that glide.
    void SetRootMotion();

private:
    std::string _animation;  // the parameter's name
    bool _getLinkerFromParent = false;
    Ref<AnimatorLinker> _linker;
    bool _bool = false;
    bool _int = false;
    bool _float = false;
    bool _trigger = true;  // content switches it off to choose another kind
    int _applyIntValue = 0;
    bool _applyBoolValue = false;
    float _applyFloatValue = 0;

    mutable Ref<AnimatorLinker> _animatorLinkerCashed;
};

}  // namespace minnow
