#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace minnow {

/// Finds a character's animator, wherever its model keeps it.
class AnimatorLinker final : public Component {
public:
    static void Describe(Fields<AnimatorLinker>& fields);

    /// Empty while there is none among the active objects; it is then looked for again next time.
    Ref<Animator> animator() const;
    /// Where the search starts.
    Transform& parent() const;

private:
    bool _assignManualy = false;  // use `_animator` instead of searching
    bool _getFromChild = false;   // search beneath `_parent` instead of this object
    Ref<Transform> _parent;
    Ref<Animator> _animator;

    mutable Ref<Animator> _animatorCash;
};

}  // namespace minnow
