/*
 * Names a surface's fields for content and keeps the shares within 0 to 1. The flag seenThrough is
 * not among them, since MeshRenderer sets it on the copy that it draws.
 */
#include "engine/graphics/Surface.h"

#include "engine/content/Fields.h"

namespace engine {

void Surface::Describe(Fields<Surface>& fields) {
    fields.Data("ink", &Surface::ink);
    fields.Data("outlineWidth", &Surface::outlineWidth).AtLeast(0);
    fields.Data("haze", &Surface::haze).Between(0, 1);
    fields.Data("gloss", &Surface::gloss).Between(0, 1);
    fields.Data("caustics", &Surface::caustics).Between(0, 1);
    fields.Data("tint", &Surface::tint);
    fields.Data("emission", &Surface::emission);
    fields.Data("fade", &Surface::fade).Between(0, 1);
}

}  // namespace engine
