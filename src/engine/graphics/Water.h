#pragma once

#include "engine/base/Color.h"

namespace engine {

template <class T>
class Fields;

/// The colours that a biome gives to its floor and its water. The defaults are a sunny lagoon's.
struct Water {
    static void Describe(Fields<Water>& fields);

    Color sand = Color::Hex(0x8FE6D2);
    Color sandLow = Color::Hex(0x35C2D8);
    Color meadow = Color::Hex(0x17A9B8);
    Color deep = Color::Hex(0x0A6CC8);   // haze and shadows
    Color glint = Color::Hex(0xF4FFF0);  // caustics and rim light
    Color shade = Color::Hex(0x8A9AD6);  // the tint of the side away from the sun
};

}  // namespace engine
