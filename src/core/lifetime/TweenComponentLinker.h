#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenAnimator.h"

namespace minnow {

/// Ties each tween of the `TweenAnimator` beside it to the life of their object.
class TweenComponentLinker final : public Component {
public:
    static void Describe(Fields<TweenComponentLinker>& fields) { fields.Requires<TweenAnimator>(); }

private:
    void OnCreate() override {
        const Ref<TweenAnimator> animation = GetComponent<TweenAnimator>();
        animation->onStart.AddListener(this, [this, animation] { animation->tween().SetLink(object()); });
    }
};

}  // namespace minnow
