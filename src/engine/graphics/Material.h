#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/graphics/Surface.h"

namespace engine {

class Reader;

/// One renderer's own surface, with its values reachable by name.
///
/// Colours: _EmissionColor, _TintColor, _OutlineColor. Floats: _OutlineWidth, _Haze, _Gloss, _Caustics,
/// _Fade. Any other name reads as zero, and writing to it changes nothing.
class Material final : public Referable {
public:
    /// Content writes the fields of the surface.
    void Read(const Reader& reader);

    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    Surface surface;
};

}  // namespace engine
