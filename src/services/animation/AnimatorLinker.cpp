/*
 * Resolves the animator on first request, either from the assigned field or by a search downwards
 * from `parent()`, and keeps what it finds.
 */
#include "services/animation/AnimatorLinker.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace minnow {

void AnimatorLinker::Describe(Fields<AnimatorLinker>& fields) {
    fields.Data("_assignManualy", &AnimatorLinker::_assignManualy);
    fields.Data("_getFromChild", &AnimatorLinker::_getFromChild);
    fields.Data("_parent", &AnimatorLinker::_parent).Optional();
    fields.Data("_animator", &AnimatorLinker::_animator).Optional();
    // An assigned animator is used without falling back to the search, so content must supply it.
    fields.Check([](const AnimatorLinker& linker) { return !linker._assignManualy || linker._animator; },
                 "_assignManualy needs an _animator");
    // `parent()` dereferences `_parent` whenever this flag is set.
    fields.Check([](const AnimatorLinker& linker) { return !linker._getFromChild || linker._parent; },
                 "_getFromChild needs a _parent");
}

Ref<Animator> AnimatorLinker::animator() const {
    // An animator that is already kept is returned even if the fields or the hierarchy have
    // changed since.
    if (!_animatorCash) {
        _animatorCash = _assignManualy ? _animator : parent().GetComponentInChildren<Animator>();
    }
    return _animatorCash;
}

Transform& AnimatorLinker::parent() const {
    return _getFromChild ? *_parent : transform();
}

}  // namespace minnow
