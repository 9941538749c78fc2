#pragma once

#include <vector>

#include "services/animation/AnimationApplier.h"

namespace minnow {

/// Switches on one of several bool animations at random, using each once before any repeats.
class RandomBoolAnimationApplier final : public Component {
public:
    static void Describe(Fields<RandomBoolAnimationApplier>& fields);

    /// Does nothing while an earlier pick is still on. Without a linker, the pick uses its own.
    void Apply(Ref<AnimatorLinker> linker = nullptr);
    void Revert(Ref<AnimatorLinker> linker = nullptr);

private:
    Ref<AnimationApplier> Pick();
    void SetPicked(bool value, Ref<AnimatorLinker> linker) const;

    std::vector<Ref<AnimationApplier>> _animations;

    std::vector<Ref<AnimationApplier>> _animationsPool;  // not yet used in this round
    Ref<AnimationApplier> _animationApplier;             // the one that is on
};

}  // namespace minnow
