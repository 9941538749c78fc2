/*
 * Builds a fish's mesh by lofting the whole fish twice, with the mouth open and shut, and joining
 * the two. LoftPose adds the trunk, the eyes, the fins and the ornaments to one Loft, in the same
 * order for either pose. Eyes and paired fins are placed through FishBody's skin functions,
 * computed for the right side and mirrored in x for the left.
 */
#include "art/fish/FishLoft.h"

#include "art/fish/FishOrnaments.h"

namespace minnow {
namespace {

/// `side` is 1 on the right and -1 on the left.
void LoftEye(Loft& loft, const FishBody& body, float side) {
    const FishShape& shape = body.shape();
    const EyeShape& eyes = shape.eyes;
    const Vector3 mirror{side, 1, 1};
    // Sinks the eyeball into the skin by a fifth of its size.
    const Vector3 socket =
        body.PointAt(eyes.at, eyes.angle) - body.NormalAt(eyes.at, eyes.angle) * eyes.size * 0.2f;
    const Vector3 center = (shape.hammer > 0 ? HammerEnd(body) : socket) * mirror;
    const Vector3 gaze = glm::normalize(Vector3(0.33f * side, eyes.lid > 0 ? 0.55f : 0.72f, 0.72f));
    const Vector3 right = glm::normalize(glm::cross(kUp, gaze));
    const Vector3 up = glm::cross(gaze, right);
    const float slant = glm::radians(eyes.slant);
    // The right axis points towards positive x for both eyes, so the factor of side makes the two
    // brows slant as mirror images.
    const Vector3 brow = up * std::cos(slant) - right * side * std::sin(slant);

    const int rows = loft.Segments(7, 5);
    const int columns = loft.Segments(12, 8);
    loft.Sheet(rows, columns, [&](int row, int column) {
        // Rows run from the middle of the gaze to the back of the eyeball, and the power draws
        // them forwards: the halfway row lies 81 degrees from the gaze, not 90.
        const float fromGaze = kPi * std::pow(Share(row, rows), 1.15f);
        const float around = 2 * kPi * Share(column, columns);
        const Vector2 spoke{std::cos(around), std::sin(around)};
        MeshVertex vertex = Skin(shape.colors.back);
        vertex.normal = gaze * std::cos(fromGaze) + (right * spoke.x + up * spoke.y) * std::sin(fromGaze);
        vertex.position = center + vertex.normal * eyes.size;
        vertex.mark = Rgb(shape.colors.iris);
        // Above zero near the brow and also behind the eyeball, from about 92 degrees off the
        // gaze. A lid of 0.3 puts the first limit at 0.52, which is 59 degrees from the brow.
        const float lid = std::max(glm::dot(vertex.normal, brow) - (1.12f - 2 * eyes.lid), fromGaze - 1.6f);
        // Scaled to reach length 1 at the rim of the iris: an iris of 0.6 ends 0.69 radians from
        // the gaze.
        const Vector2 onIris = spoke * Vector2(-1, 1) * fromGaze / (1.15f * eyes.iris);
        vertex.paint = Paint(PaintKind::Eye, {onIris, eyes.lid > 0 ? lid : -1});
        return vertex;
    });
}

/// The length of the ray at `u`, which runs from -1 to 1 across the fan.
float RayLength(const FinShape& fin, float u) {
    // The fork shortens the middle rays most: at 0.4 the central ray keeps 0.6 of its length,
    // while the outermost lose nothing to it.
    const float middle = 1 - u * u;
    const float corner = fin.wing ? 1 : 0.62f + 0.38f * std::sqrt(1 - std::pow(std::abs(u), 5.0f));
    // The cosine peaks at u = 0 and at two thirds to either side, and is zero at one third and at
    // the edges. This cuts the rim into three points.
    const float scallop = 1 - fin.scallop * (1 - std::abs(std::cos(1.5f * kPi * u)));
    return 1.08f * fin.length * (1 - fin.fork * middle * middle) * corner * scallop;
}

void LoftFin(Loft& loft, const FishBody& body, const FinShape& fin, float side) {
    const FishColors& colors = body.shape().colors;
    const float sweep = glm::radians(fin.sweep);
    const Vector3 out{std::cos(glm::radians(fin.angle)), std::sin(glm::radians(fin.angle)), 0};
    const float rootDepth = fin.wing ? 0.6f : 0.86f;  // the long root of a wing must stay inside the body
    // An upright tail would vanish when seen from above.
    const Vector3 base = fin.tail ? Vector3(0, 0, 0.5f - fin.at)
                                  : body.PointAt(fin.at, fin.angle) * Vector3(rootDepth, rootDepth, 1);
    // A sweep of 0 points the fin straight out from the body, and 90 degrees points it at the
    // tail.
    const Vector3 along =
        fin.tail ? glm::normalize(Vector3(0, 0.15f, -1)) : out * std::cos(sweep) - kForward * std::sin(sweep);
    const Vector3 across = fin.tail ? kRight : out * std::sin(sweep) + kForward * std::cos(sweep);
    const Vector3 rootAxis = fin.tail ? kRight : kForward;
    const Vector3 thickness = glm::cross(along, across) * fin.thick * (fin.dorsal() ? 1.6f : 1);

    // From the root to the rim on one face and back on the other, whose sign it carries.
    const std::vector<float> rings = fin.wing
                                         ? std::vector{1e-4f, 0.35f, 0.52f, 0.68f, 0.84f, 1.0f, -0.7f, -1e-4f}
                                         : std::vector{1e-4f, 0.75f, 1.0f, -0.75f, -1e-4f};
    // Scalloped fins need a multiple of six rays, so that a ray falls on each point and notch of
    // RayLength.
    const int rays = fin.scallop > 0 ? 6 * loft.Segments(2, 1) : 2 * loft.Segments(fin.spread > 40 ? 6 : 4);
    loft.Sheet(static_cast<int>(rings.size()) - 1, rays, [&](int row, int ray) {
        const float u = 2 * Share(ray, rays) - 1;
        const float v = std::abs(rings[row]);
        const float angle = glm::radians(u * fin.spread);
        // The fin is thickest at the middle of its root and thins to nothing at the rim and the
        // outer rays, where its two faces meet.
        const float swell = std::copysign(std::sqrt((1 - u * u) * (1 - v * v)), rings[row]);
        const Color color = Lerp(colors.fin, colors.tip, v * v * (fin.wing ? 0.6f : 0.9f));
        MeshVertex vertex = Skin(color);
        // The root line shrinks on the way out: at the rim a wing has lost all of it, other fins
        // half.
        vertex.position = base + rootAxis * u * fin.root * (1 - v * (fin.wing ? 1 : 0.5f)) +
                          (along * std::cos(angle) + across * std::sin(angle)) * RayLength(fin, u) * v +
                          thickness * swell;
        // Mirrored after the whole position is known, so a left fin matches the right one exactly.
        vertex.position.x *= side;
        vertex.mark = Rgb(fin.wing ? colors.mark : Lerp(color, colors.fin * 0.8f, 0.45f));
        const float zigzag = (row % 2 ? 0.05f : -0.05f) * (1 + 2 * v);
        vertex.paint = Paint(PaintKind::Stripes, fin.wing ? Vector3(0.5f + 0.38f * u + zigzag, 0,
                                                                    v < 0.9f ? 0.04f + 0.05f * v : -0.02f)
                                                          : Vector3(2 * u, 0, 0.07f));
        return vertex;
    });
}

Loft LoftPose(const FishBody& body, float detail) {
    Loft loft(detail);
    body.LoftInto(loft);
    LoftEye(loft, body, 1);
    LoftEye(loft, body, -1);
    for (const FinShape& fin : body.shape().fins) {
        LoftFin(loft, body, fin, 1);
        // Tail and dorsal fins are lofted just once; the others come in pairs.
        if (!fin.tail && !fin.dorsal()) {
            LoftFin(loft, body, fin, -1);
        }
    }
    LoftOrnaments(loft, body);
    return loft;
}

}  // namespace

SharedMesh LoftFish(const FishShape& shape, float detail) {
    Loft loft = LoftPose(FishBody(shape, true), detail);
    // Vertices are paired between the poses, so both need the same shape, detail and order of loft
    // calls.
    loft.ShutLike(LoftPose(FishBody(shape, false), detail));
    return std::move(loft).Finish();
}

}  // namespace minnow
