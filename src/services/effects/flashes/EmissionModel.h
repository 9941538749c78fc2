#pragma once

#include "services/effects/flashes/ColorBlinkModel.h"

namespace engine {
class Material;
}  // namespace engine

namespace minnow {

/// Flashes the glow of a material, starting from the glow that it has now.
class EmissionModel final : public ColorBlinkModel {
public:
    EmissionModel(Material& material, Color targetColor);

    Color GetColor() const override;
    void SetColor(Color color) override;

private:
    Ref<Material> _material;
};

}  // namespace minnow
