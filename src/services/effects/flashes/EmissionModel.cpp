/*
 * Gives the flash in the base class a material's emission colour to read and write; the colour
 * found at construction becomes the start colour.
 */
#include "services/effects/flashes/EmissionModel.h"

#include "engine/graphics/Material.h"

namespace minnow {
namespace {

constexpr std::string_view kEmissionColor = "_EmissionColor";

}  // namespace

EmissionModel::EmissionModel(Material& material, Color targetColor)
    : ColorBlinkModel(material.GetColor(kEmissionColor), targetColor), _material(material) {}

Color EmissionModel::GetColor() const {
    return _material->GetColor(kEmissionColor);
}

void EmissionModel::SetColor(Color color) {
    if (_material) {
        _material->SetColor(kEmissionColor, color);
    }
}

}  // namespace minnow
