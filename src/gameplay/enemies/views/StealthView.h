#pragma once

#include "services/views/IView.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace minnow {

/// While shown, lets a model fade into the sand.
class StealthView final : public IView {
public:
    static void Describe(Fields<StealthView>& fields);

    Tween Show() override { return FadeTo(_fade); }
    Tween Hide() override { return FadeTo(0); }

private:
    Tween FadeTo(float fade);

    Ref<MeshRenderer> _renderer;
    float _fade = 0.6f;       // 1 is the colour of the sand
    float _duration = 0.35f;  // seconds
};

}  // namespace minnow
