#pragma once

#include <vector>

#include "art/loft/Loft.h"
#include "engine/content/EnumNames.h"

namespace engine {
template <class T>
class Fields;
}

// Lengths are in body lengths. A place along the body (`at`, `from`, `to`) runs from 0 at the nose to 1 at
// the tail; an `angle` goes round it, from 0 at the flank to 90 on the back.
namespace minnow {

/// The trunk: elliptic rings that swell to `peak` and thin to a stalk.
struct BodyShape {
    static void Describe(Fields<BodyShape>& fields);

    float width = 0;
    float height = 0;
    float peak = 0.35f;
    float nose = 0.5f;   // 0.5 is round, more is pointed
    float stalk = 0.2f;  // share of the girth that is left at the tail
    float taper = 1;     // more keeps the girth for longer
    int rings = 9;       // behind the peak; a body that bends in many waves needs more
};

/// Jaws that part over the first `depth` of the body, or lips for a fish that has none.
struct MouthShape {
    static void Describe(Fields<MouthShape>& fields);

    float depth = 0;
    float gape = 0;
    float underbite = 0;
    int teeth = 0;  // on each side; below three, only in the lower jaw
    float tooth = 0;
    float lips = 0;   // radius
    float snout = 0;  // a tube that carries the lips forward
    float bill = 0;
};

/// Two balls high on the head. Only hunters have lids.
struct EyeShape {
    static void Describe(Fields<EyeShape>& fields);

    float at = 0;
    float angle = 0;
    float size = 0;   // radius
    float iris = 0;   // share of the ball's front
    float lid = 0;    // share of the ball that is covered
    float slant = 0;  // degrees by which the lids frown
};

/// An inflated fan, mirrored unless it is the tail or stands on the back.
struct FinShape {
    static void Describe(Fields<FinShape>& fields);

    bool dorsal() const { return angle == 90; }

    float at = 0;
    float angle = 0;
    float length = 0;
    float spread = 0;   // degrees to either side
    float root = 0;     // half the width where it joins the body
    float sweep = 0;    // degrees backwards
    float fork = 0;     // share by which the middle is shorter
    float scallop = 0;  // depth of the notches in the rim
    float thick = 0.028f;
    bool tail = false;
    bool wing = false;  // comes to a point, and carries a zigzag
};

enum class PatternKind { None, Stripes, Spots, Line };

inline EnumNames<PatternKind> NamesOf(PatternKind) {
    using enum PatternKind;
    return {{"none", None}, {"stripes", Stripes}, {"spots", Spots}, {"line", Line}};
}

/// The marks on the upper half of the body.
struct PatternShape {
    static void Describe(Fields<PatternShape>& fields);

    PatternKind kind = PatternKind::None;
    float count = 0;
    float from = 0;
    float to = 1;
    float width = 0;  // share of the space between two marks
    float zigzag = 0;
};

/// Cones in rings round the body, or in one row along the spine.
struct ThornRows {
    static void Describe(Fields<ThornRows>& fields);

    int rings = 1;
    int count = 0;
    float from = 0;
    float to = 1;
    float length = 0;
};

/// A fish's palette.
struct FishColors {
    static void Describe(Fields<FishColors>& fields);

    Color back, flank, belly;
    Color mark;
    Color fin, tip;
    Color iris;
    Color ink;  // the outline
};

/// All that the loft needs to know of a fish.
struct FishShape {
    BodyShape body;
    MouthShape mouth;
    EyeShape eyes;
    std::vector<FinShape> fins;
    PatternShape pattern;
    ThornRows spikes;
    ThornRows crest;
    float whip = 0;
    float lure = 0;
    float hammer = 0;  // half the span of a bar that carries the eyes
    float horns = 0;
    float crown = 0;  // radius
    FishColors colors;
};

}  // namespace minnow
