/*
 * Computes the skin of a fish's trunk and lofts it, with the mouth, as sheets of vertices. Girth
 * gives the profile along the body, PointOn bends it into an upper or lower jaw, and NormalOn
 * derives normals from neighbouring points. LoftInto picks the ring places once and shares them
 * between both shells and the palates, so that their edges meet at the lips. The open or shut pose
 * changes positions and sizes but no vertex counts, which lets LoftFish pair the two poses.
 */
#include "art/fish/FishBody.h"

#include "engine/base/PoseMatrix.h"

namespace minnow {
namespace {

constexpr Color kThroat = Color::Hex(0x7A1030);
constexpr Color kTongue = Color::Hex(0xFF6F86);
// Counts teeth on one side of one jaw; a fish with fewer has them in the lower jaw alone.
constexpr int kTeethForBothJaws = 3;

MeshVertex MouthSkin(Color color) {
    // The inside of the mouth gets no outline; LoftTeeth puts a thin one back for the enamel.
    MeshVertex skin = Skin(color, PaintKind::Unlit);
    skin.outline = 0;
    return skin;
}

}  // namespace

// The body's thickness as a share of its greatest, with t running from 0 at the nose to 1 at the
// tail. It climbs from 0 to 1 at the peak, then falls along half a cosine wave towards the stalk,
// and drops to 0 at t = 1 to close the end. With peak 0.4 and nose 0.5, t = 0.2 gives 0.75 to the
// power 0.5, about 0.87.
float FishBody::Girth(float t) const {
    const BodyShape& body = _shape.body;
    if (t < body.peak) {
        const float toPeak = 1 - t / body.peak;
        // NormalOn may sample just ahead of the nose, where the base would be negative and its
        // power not a number.
        return std::pow(std::max(1 - toPeak * toPeak, 0.0f), body.nose);
    }
    const float behind = (t - body.peak) / (1 - body.peak);
    return t >= 1 ? 0
                  : glm::mix(body.stalk, 1.0f, 0.5f + 0.5f * std::cos(kPi * std::pow(behind, body.taper)));
}

// An angle of 0 is the right flank, 90 the back and 180 the left flank.
Vector3 FishBody::PointOn(Jaw jaw, float t, float angle) const {
    const MouthShape& mouth = _shape.mouth;
    const float girth = Girth(t);
    const float rise = girth * std::sin(glm::radians(angle));
    Vector3 point{girth * std::cos(glm::radians(angle)) * _shape.body.width / 2,
                  rise * _shape.body.height / 2, 0.5f - t};
    // Falls from 1 at the nose to 0 at the hinge, so the jaws join there without a step. With
    // depth 0.3 and gape 0.2, t = 0.15 leaves a gape of 0.1: the upper lip rises by 0.055 and the
    // lower sinks by 0.045. Skin further from the lips moves less.
    const float parted = mouth.depth > 0 ? std::max(1 - t / mouth.depth, 0.0f) : 0;
    const float gape = _open ? mouth.gape * parted : 0;
    if (jaw == Jaw::Upper) {
        point.y += 0.55f * gape * (1 - 0.6f * rise);
    } else {
        const float jut = mouth.underbite * parted * (_open ? 1 : 0.4f);
        point.y -= 0.45f * gape * (1 + 0.6f * rise);
        point.z += jut;
        point.x *= 1 + 1.5f * jut;
    }
    return point;
}

Vector3 FishBody::NormalOn(Jaw jaw, float t, float angle) const {
    // The girth is 0 at both ends, so the differences round the body vanish there and could not be
    // normalized.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? kForward : -kForward;
    }
    const float step = 0.002f;
    const Vector3 along = PointOn(jaw, t + step, angle) - PointOn(jaw, t - step, angle);
    const Vector3 around = PointOn(jaw, t, angle + 1) - PointOn(jaw, t, angle - 1);
    // The order matters: on the right flank, tailwards crossed with up points right, out of the
    // body.
    return glm::normalize(glm::cross(along, around));
}

Vector3 FishBody::PointAt(float t, float angle) const {
    // The small tolerance keeps both flanks on the upper jaw, as the sine of 180 degrees comes out
    // slightly negative in floats.
    return PointOn(std::sin(glm::radians(angle)) < -0.01f ? Jaw::Lower : Jaw::Upper, t, angle);
}

Vector3 FishBody::NormalAt(float t, float angle) const {
    return NormalOn(Jaw::Upper, t, angle);
}

Vector4 FishBody::PatternAt(float t, float angle, int column) const {
    const PatternShape& pattern = _shape.pattern;
    // Counts pattern repeats from the start of the marked stretch; inside it the value lies
    // between 0 and count.
    const float along = InverseLerp(pattern.from, pattern.to, t) * pattern.count;
    switch (pattern.kind) {
        case PatternKind::Stripes: {
            const bool within = along > 0 && along < pattern.count;
            const float shift = within ? pattern.zigzag * (column % 2 ? 0.5f : -0.5f) : 0;
            // Negative until about 10 degrees above the flank, and 1.25 times the pattern's width
            // on top of the back.
            const float width = pattern.width * (1.5f * std::sin(glm::radians(angle)) - 0.25f);
            return Paint(PaintKind::Stripes, {along + shift, 0, width});
        }
        case PatternKind::Spots:
            return Paint(PaintKind::Spots,
                         {0.7f * along, pattern.count * angle / 180,
                          along > 0 && along < pattern.count ? pattern.width : -pattern.width});
        case PatternKind::Line: return Paint(PaintKind::Stripes, {angle / 180, 0, pattern.width * 2});
        case PatternKind::None: break;
    }
    return Paint(PaintKind::Plain);
}

// Rings crowd at the nose, where the skin turns fastest.
std::vector<float> FishBody::RingPlaces(const Loft& loft) const {
    // The places must ascend, as LoftPalate searches them by bisection. With peak 0.4 and five
    // segments ahead they start 0, 0.020, 0.076, 0.165, 0.276; the second loop then begins at 0.4
    // itself. The final ring at 1 closes the tail.
    const float peak = _shape.body.peak;
    const int ahead = loft.Segments(7, 5);
    const int behind = loft.Segments(_shape.body.rings);
    std::vector<float> places;
    for (int i = 0; i < ahead; ++i) {
        places.push_back(peak * (1 - std::cos(kPi / 2 * Share(i, ahead))));
    }
    for (int i = 0; i < behind; ++i) {
        places.push_back(glm::mix(peak, 0.97f, Share(i, behind - 1)));
    }
    places.push_back(1);
    return places;
}

void FishBody::LoftShell(Loft& loft, Jaw jaw, const std::vector<float>& rings) const {
    const FishColors& colors = _shape.colors;
    // The belly is hardly ever seen.
    const int columns = jaw == Jaw::Upper ? 2 * loft.Segments(4) : loft.Segments(7, 4);
    // The upper shell has an even number of columns, so one runs exactly along the ridge of the
    // back.
    loft.Sheet(static_cast<int>(rings.size()) - 1, columns, [&](int row, int column) {
        const float t = rings[row];
        const float angle = (jaw == Jaw::Upper ? 180.0f : -180.0f) * Share(column, columns);
        const float rise = std::sin(glm::radians(angle));
        // A lower jaw is pale right up to its lip.
        const float belly = std::max(glm::smoothstep(0.0f, 0.35f, -rise), t < _shape.mouth.depth ? 0.7f : 0);
        MeshVertex vertex =
            Skin(jaw == Jaw::Upper ? Lerp(colors.flank, colors.back, glm::smoothstep(0.1f, 0.85f, rise))
                                   : Lerp(colors.flank, colors.belly, belly));
        vertex.position = PointOn(jaw, t, angle);
        vertex.normal = NormalOn(jaw, t, angle);
        vertex.mark = Rgb(colors.mark);
        if (jaw == Jaw::Upper) {
            vertex.paint = PatternAt(t, angle, column);
        }
        return vertex;
    });
}

void FishBody::LoftPalate(Loft& loft, Jaw jaw, const std::vector<float>& rings) const {
    // The first ring at or behind the hinge ends the sheet and is included in it; there the two
    // palates meet. The depth must not exceed 1, the last ring, or this would point past the end.
    const auto hinge = std::lower_bound(rings.begin(), rings.end(), _shape.mouth.depth);
    loft.Sheet(static_cast<int>(hinge - rings.begin()), 1, [&](int row, int column) {
        MeshVertex vertex = MouthSkin(Lerp(kThroat, kThroat * 0.6f, rings[row] / _shape.mouth.depth));
        vertex.position = PointOn(jaw, rings[row], column ? 180 : 0);
        vertex.normal = jaw == Jaw::Upper ? -kUp : kUp;
        return vertex;
    });
}

void FishBody::LoftTongue(Loft& loft) const {
    const float depth = _shape.mouth.depth;
    const Vector3 edge = PointOn(Jaw::Lower, depth * 0.38f, 0);
    // Runs from the hinge to the front of the lower jaw, so the tongue tilts with the jaw as it
    // opens.
    const Vector3 slope = PointOn(Jaw::Lower, 0, 0) - PointOn(Jaw::Lower, depth, 0);
    Loft tongue;
    tongue.Ball({}, Vector3(edge.x * 0.5f, 0.025f, slope.z * 0.22f) * (_open ? 1 : 0.3f), MouthSkin(kTongue),
                loft.Segments(9, 6));
    loft.Stamp(tongue, PoseMatrix({0, edge.y, edge.z}, LookRotation({0, slope.y, slope.z})));
}

void FishBody::LoftTeeth(Loft& loft, Jaw jaw) const {
    const MouthShape& mouth = _shape.mouth;
    const Vector3 bite = jaw == Jaw::Upper ? Vector3(0, -1, 0.25f) : Vector3(0, 1, 0.1f);
    MeshVertex enamel = MouthSkin(kWhite);
    enamel.outline = 0.4f;
    for (int i = 0; i < mouth.teeth; ++i) {
        // The two rows interlock.
        const float back = (static_cast<float>(i) + (jaw == Jaw::Upper ? 0.75f : 0.5f)) /
                           static_cast<float>(std::max(mouth.teeth, 2));
        // The power crowds the teeth towards the front: of four in the lower jaw, the first sits
        // at about 0.02 of the mouth's depth and the last at 0.49.
        const float t = mouth.depth * 0.62f * std::pow(back, 1.7f);
        // Shut teeth shrink almost to nothing but keep their vertices, to match the open pose.
        const float size = mouth.tooth * (1.02f - 0.3f * back) * (_open ? 1 : 0.05f);
        for (const float angle : {0.0f, 180.0f}) {
            // Sets the root slightly inwards and back from the lip.
            const Vector3 root = PointOn(jaw, t, angle) * Vector3(0.88f, 1, 1) - kForward * 0.02f;
            loft.Lathe({{root, 0.36f * size, kWhite}, {root + bite * 1.15f * size, 0, kWhite}}, bite, 5,
                       enamel);
        }
    }
}

void FishBody::LoftInto(Loft& loft) const {
    const std::vector<float> rings = RingPlaces(loft);
    LoftShell(loft, Jaw::Upper, rings);
    LoftShell(loft, Jaw::Lower, rings);
    if (_shape.mouth.depth > 0) {
        LoftPalate(loft, Jaw::Upper, rings);
        LoftPalate(loft, Jaw::Lower, rings);
        LoftTongue(loft);
        LoftTeeth(loft, Jaw::Lower);
        if (_shape.mouth.teeth >= kTeethForBothJaws) {
            LoftTeeth(loft, Jaw::Upper);
        }
    }
}

}  // namespace minnow
