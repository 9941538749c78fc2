#pragma once

#include <optional>

#include "art/props/SeaLife.h"
#include "engine/content/EnumNames.h"

namespace engine {
template <class T>
class Fields;
}

namespace minnow {

/// The colours that a biome lends to its props.
struct PropPalette {
    Color rock = Color::Hex(0x8F88C9);
    Color moss = Color::Hex(0x72DC96);
    Color kelp = Color::Hex(0x12946A);
    Color kelpTip = Color::Hex(0xA5EB52);
    std::vector<Color> coral{Color::Hex(0xFF5F8F)};
};

enum class PartShape { Ball, Box, Lathe, Tube, Rock, Coral, Sponge, Kelp, Starfish, Scallop };

inline EnumNames<PartShape> NamesOf(PartShape) {
    using enum PartShape;
    return {{"ball", Ball},         {"box", Box},        {"lathe", Lathe},   {"tube", Tube},
            {"rock", Rock},         {"coral", Coral},    {"sponge", Sponge}, {"kelp", Kelp},
            {"starfish", Starfish}, {"scallop", Scallop}};
}

/// Which of the biome's colours a part takes when it has none of its own.
enum class PartTint { Coral, Rock, Kelp };

inline EnumNames<PartTint> NamesOf(PartTint) {
    return {{"coral", PartTint::Coral}, {"rock", PartTint::Rock}, {"kelp", PartTint::Kelp}};
}

/// One shape of a prop, perhaps repeated in a row or a ring.
struct PropPart {
    static void Describe(Fields<PropPart>& fields);

    /// `coral` is the one of the palette's corals that this prop wears.
    void LoftInto(Loft& loft, const PropPalette& palette, Color coral, RandomStream& random) const;

    PartShape shape = PartShape::Ball;
    std::vector<Vector2> profile;  // of a lathe: radius and height, from the bottom up
    std::vector<Vector4> path;     // of a tube: x, y, z and radius
    int sides = 10;

    Vector3 at;
    Vector3 turn;     // degrees
    Vector3 size{1};  // a ball's radii, half a box, the scale of anything else
    int copies = 1;
    Vector3 step;    // from one copy to the next
    float spin = 0;  // degrees round the prop's upright axis, from one copy to the next

    PartTint tint = PartTint::Coral;
    std::optional<Color> color;
    std::optional<Color> tip;  // at the top or the far end; a little paler when left out
    float spots = 0;           // on a ball, how many from top to bottom, in the tip's colour
    bool unlit = false;
    float outline = 1;  // share of the outline's width

private:
    Tones ChooseTones(const PropPalette& palette, Color coral) const;
    Loft LoftOne(Tones tones, RandomStream& random) const;
};

}  // namespace minnow
