#pragma once

#include "art/props/PropModel.h"
#include "engine/graphics/MeshRenderer.h"

namespace minnow {

/// Shows a prop that the game moves, hides or flashes: a coin, the bars of a gate. What never changes is
/// cheaper as a landmark of the `Scenery`.
class Prop final : public MeshRenderer {
public:
    static void Describe(Fields<Prop>& fields);

    void Draw(Viewer& viewer) override;

private:
    void OnCreate() override;

    Ref<PropModel> _model;
};

}  // namespace minnow
