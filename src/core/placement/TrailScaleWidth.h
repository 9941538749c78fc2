#pragma once

#include "core/Engine.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Widens the trail beside it as their object grows.
class TrailScaleWidth final : public Component {
public:
    static void Describe(Fields<TrailScaleWidth>& fields) { fields.Requires<TrailRenderer>(); }

private:
    void OnCreate() override { _trailRenderer = GetComponent<TrailRenderer>(); }
    void OnFrame() override { _trailRenderer->setWidthMultiplier(transform().worldScale().x); }

    Ref<TrailRenderer> _trailRenderer;
};

}  // namespace minnow
