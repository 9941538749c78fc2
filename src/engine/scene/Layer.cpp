/*
 * Turns layer names into indices by their place in the project's list, for code and for content
 * alike.
 */
#include "engine/scene/Layer.h"

#include <algorithm>

#include "engine/content/ProjectSettings.h"
#include "engine/content/Reader.h"

namespace engine {

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& layers = ProjectSettings::current().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) {
        throw std::invalid_argument("Settings/Project lists no layer named " + std::string(name));
    }
    // The place in the list is the index: the third name gives 2, and so the mask 4.
    return {static_cast<std::uint8_t>(found - layers.begin())};
}

void Layer::Read(const Reader& reader) {
    const std::vector<std::string>& layers = ProjectSettings::current().layers;
    const std::vector<std::string_view> names(layers.begin(), layers.end());
    // If no choice is read, `index` keeps its value.
    if (std::size_t found = 0; reader.ReadChoice(names, found)) {
        index = static_cast<std::uint8_t>(found);
    }
}

}  // namespace engine
