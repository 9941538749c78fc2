/*
 * Gives access to the fields of `surface` by property name. Two tables pair names with member
 * pointers, one for colours and one for floats, and the getters, setters and `HasProperty` all
 * search them, so a further property of either type takes just a row and a larger count.
 */
#include "engine/graphics/Material.h"

#include "engine/content/Fields.h"

namespace engine {
namespace {

template <class T>
using Property = std::pair<std::string_view, T Surface::*>;

constexpr std::array<Property<Color>, 3> kColors{{
    {"_EmissionColor", &Surface::emission},
    {"_TintColor", &Surface::tint},
    {"_OutlineColor", &Surface::ink},
}};

constexpr std::array<Property<float>, 5> kFloats{{
    {"_OutlineWidth", &Surface::outlineWidth},
    {"_Haze", &Surface::haze},
    {"_Gloss", &Surface::gloss},
    {"_Caustics", &Surface::caustics},
    {"_Fade", &Surface::fade},
}};

// Names must match exactly, including case and underscore. An absent name gives a null member
// pointer, which tests as false.
template <class T, std::size_t Count>
T Surface::*Find(const std::array<Property<T>, Count>& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Property<T>::first);
    return found != properties.end() ? found->second : nullptr;
}

}  // namespace

void Material::Read(const Reader& reader) {
    ReadValue(reader, surface);
}

bool Material::HasProperty(std::string_view name) const {
    return Find(kColors, name) || Find(kFloats, name);
}

Color Material::GetColor(std::string_view name) const {
    const auto member = Find(kColors, name);
    // A float's name counts as unknown here, so "_Gloss" gives `kClear`.
    return member ? surface.*member : kClear;
}

void Material::SetColor(std::string_view name, Color color) {
    if (const auto member = Find(kColors, name)) {
        surface.*member = color;
    }
}

float Material::GetFloat(std::string_view name) const {
    const auto member = Find(kFloats, name);
    return member ? surface.*member : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    // Unknown names are ignored without an error; `HasProperty` tells beforehand whether a name
    // exists in either table.
    if (const auto member = Find(kFloats, name)) {
        surface.*member = value;
    }
}

}  // namespace engine
