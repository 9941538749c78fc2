/*
 * Lets content set an outline's colour and its width, which has a floor of 0.
 */
#include "engine/graphics/Outline.h"

#include "engine/content/Fields.h"

namespace engine {

void Outline::Describe(Fields<Outline>& fields) {
    fields.Data("color", &Outline::_color);
    fields.Data("width", &Outline::_width).AtLeast(0);
}

}  // namespace engine
