/*
 * Builds natural shapes out of sheets and lathes, coloured between two tones. Corals and kelp
 * repeat a branch or a leaf, starfish and scallops share one cushion, and rocks and sponges are
 * built directly. Random numbers are drawn outside the callbacks of the sheets, so the number of
 * vertices does not change how many are drawn. The order of the draws is part of each shape: one
 * more or less alters what follows in the same stream.
 */
#include "art/props/SeaLife.h"

namespace minnow {
namespace {

constexpr float kBranchRadius = 0.115f;

void LoftBranch(Loft& loft, Tones tones, Vector3 from, Vector3 direction, int forks, RandomStream& random) {
    // The tip's colour comes in with the square of the height: none at the floor, 0.75 of it at a
    // height of 1.
    const auto tone = [&](Vector3 point) { return Lerp(tones.base, tones.tip, point.y * point.y * 0.75f); };
    const Vector3 to =
        from + direction * (forks > 0 ? random.Range(0.5f, 0.68f) : random.Range(0.34f, 0.52f));
    // The last two rings round off the end: the shoulder lies about one branch radius from `to`,
    // and the final ring has no radius and closes the tip.
    const Vector3 shoulder = to + direction * kBranchRadius * 0.7f;
    loft.Lathe({{from, kBranchRadius * 0.9f, tone(from) * 0.92f},
                {to, kBranchRadius, tone(to)},
                {shoulder, kBranchRadius * 0.68f, tone(shoulder)},
                {to + direction * kBranchRadius, 0, tone(shoulder)}},
               direction, 5, Skin());
    // A direction square to the branch, for its forks to part along. It is drawn even when there
    // are no forks, so skipping it then would change later branches.
    const Vector3 aside = Normalized(glm::cross(direction, Heading(random.Range(0.0f, 360.0f))));
    for (int i = 0; i < forks; ++i) {
        // Forks alternate sides, the first near the end and the second lower down, and both bend
        // upwards. They get no forks of their own, which ends the recursion.
        const Vector3 turned = direction + aside * (i % 2 ? 0.8f : -0.8f) + kUp * 0.45f;
        LoftBranch(loft, tones, glm::mix(from, to, i % 2 ? 0.65f : 0.85f), Normalized(turned), 0, random);
    }
}

void LoftLeaf(Loft& loft, Tones tones, float yaw, float height, float droop, float phase) {
    const int rows = loft.Segments(5);
    const Vector3 out = Heading(yaw);
    // Leaves turn their faces partly along z, towards the camera, wherever they lean.
    const Vector3 across = Normalized(Heading(yaw + 90) + kRight * std::copysign(0.7f, out.z));
    std::vector<Vector3> spine;
    for (int row = 0; row <= rows; ++row) {
        // The root starts 0.1 out from the middle. A leaf 1.6 high with a droop of 0.5 ends 0.1 +
        // 0.8 = 0.9 out; the sideways wave grows from nothing at the root.
        const float v = Share(row, rows);
        spine.push_back(out * (0.1f + droop * height * v * (0.4f + 0.6f * v)) + kUp * height * v +
                        across * 0.09f * v * std::sin(phase + v * 7));
    }
    loft.Sheet(rows, 4, [&](int row, int column) {
        const float v = Share(row, rows);
        // About 0.06 at the root, widest a little below the middle, and exactly 0 in the last row,
        // so that the leaf ends in a point.
        const float width = row == rows ? 0 : 0.15f * std::sin(kPi * (0.14f + 0.86f * v));
        // The neighbouring rows give the slope of the spine; at either end the row itself stands
        // in for the missing one.
        const Vector3 rise = spine[std::min(row + 1, rows)] - spine[std::max(row - 1, 0)];
        const Vector3 face = Normalized(glm::cross(rise, across)) * 0.3f;
        const std::array corners{across, face, -across, -face};
        MeshVertex vertex = Skin(Lerp(tones.base, tones.tip, v * (column % 2 ? 0.9f : 0.55f)));
        vertex.position = spine[row] + corners[column % 4] * width;
        // The root stays put, and the sway grows with the square of the way up.
        vertex.sway = v * v * height;
        return vertex;
    });
}

/// A cushion whose rim lies `reach(u)` from the origin at the yaw `u * halfTurn`, for u from -1 to 1.
void LoftCushion(Loft& loft, Tones tones, int rays, float halfTurn, float height,
                 const std::function<float(float u, int ray)>& reach, float ribs) {
    // Row by row: the middle of the top, a raised shoulder, the rim, and the middle of the
    // underside.
    constexpr std::array kRings{0.0f, 0.62f, 1.0f, 0.0f};
    constexpr std::array kHeights{1.0f, 0.85f, 0.2f, -0.1f};
    loft.Sheet(3, rays, [&](int row, int ray) {
        const float u = 2 * Share(ray, rays) - 1;
        // Only the shoulder is grooved, at every other ray. With the scallop's 0.3 it drops from
        // 0.24 * 0.85 = 0.204 to 0.143, and its share of the tip's colour falls from 0.62 to 0.26.
        const float groove = ray % 2 == 0 && row == 1 ? ribs : 0;
        MeshVertex vertex = Skin(Lerp(tones.base, tones.tip, kRings[row] - groove * 1.2f));
        vertex.position =
            Heading(u * halfTurn) * reach(u, ray) * kRings[row] + kUp * height * kHeights[row] * (1 - groove);
        return vertex;
    });
}

}  // namespace

void LoftRock(Loft& loft, Tones tones, RandomStream& random) {
    constexpr int kCuts = 14;
    constexpr float kSharpness = 30;
    // Each cut is a plane, written as its normal over its distance from the centre.
    // Steep sides under a broad flat top, chipped at its rim, make a block rather than a dome.
    std::vector<Vector3> cuts{Normalized(kUp + random.InsideUnitSphere() * 0.12f) / 0.62f};
    for (int i = 1; i < kCuts; ++i) {
        // Odd cuts are the near-upright sides, close to the centre; even ones lean upwards from
        // further out and chip the rim.
        const bool low = i % 2 == 1;
        const Vector3 normal = Heading(360 * Share(i, kCuts - 1) + random.Range(-14.0f, 14.0f)) +
                               kUp * (low ? random.Range(-0.12f, 0.12f) : random.Range(0.3f, 0.65f));
        cuts.push_back(Normalized(normal) / (low ? random.Range(0.6f, 0.72f) : random.Range(0.76f, 0.86f)));
    }
    const float mossPhase = random.Range(0.0f, 2 * kPi);

    const int rows = loft.Segments(6);
    const int columns = loft.Segments(15);
    loft.Sheet(rows, columns, [&](int row, int column) {
        // After the pole, rows run from 0.42 to 1.98 radians, closer together near the top. The
        // last is about 113 degrees down, so the underside stays open.
        const float fromTop = row == 0 ? 0 : glm::mix(0.42f, 1.98f, std::pow(Share(row - 1, rows - 1), 1.3f));
        const Vector3 out =
            Heading(360 * Share(column, columns)) * std::sin(fromTop) + kUp * std::cos(fromTop);
        float sum = 1;
        Vector3 normal = out;
        for (const Vector3& cut : cuts) {
            // Cuts that face away count as 0; the even power would otherwise let them carve the
            // opposite side as well.
            const float reach = std::max(1.3f * glm::dot(out, cut), 0.0f);
            sum += std::pow(reach, kSharpness);
            normal += cut * std::pow(reach, kSharpness - 1);
        }
        // A smooth minimum of a ball of radius 1.3 and the cuts. Facing a single cut at 0.65, the
        // reach is 2, and 2 to the 30th swamps the 1, which leaves 1.3 / 2 = 0.65. The rest
        // enlarges the rock and lifts it.
        const Vector3 point = out * 1.3f * std::pow(sum, -1 / kSharpness) * 1.22f + kUp * 0.36f;
        // Crosses zero near a height of 1.03, a little under the flat top, with a wavy edge.
        const float moss =
            point.y - 1.03f + 0.05f * std::sin(point.x * 6 + mossPhase) * std::cos(point.z * 5);
        MeshVertex vertex = Skin(tones.base * (0.88f + 0.2f * point.y));
        vertex.position = point;
        vertex.normal = glm::normalize(glm::normalize(normal) + out * 0.15f);
        vertex.mark = Rgb(tones.tip * (0.93f + 0.3f * moss + 0.05f * std::sin(point.z * 7 + mossPhase)));
        vertex.paint = Paint(PaintKind::Stripes, {0.5f, 0, moss});
        return vertex;
    });
}

void LoftCoral(Loft& loft, Tones tones, RandomStream& random) {
    const float start = random.Range(0.0f, 360.0f);
    LoftBranch(loft, tones, kUp * 0.25f, Normalized(kUp + Heading(start) * 0.1f), 2, random);
    for (int i = 0; i < 4; ++i) {
        const Vector3 out = Heading(start + 360 * Share(i, 4)) * random.Range(0.6f, 0.95f);
        // The outer branches have one or two forks in turn, so a coral has 13 branches: a trunk
        // with two, and four others with six between them.
        LoftBranch(loft, tones, out * 0.1f, Normalized(out + kUp), 1 + i % 2, random);
    }
}

void LoftSponge(Loft& loft, Tones tones, RandomStream& random) {
    const float start = random.Range(0.0f, 360.0f);
    for (int i = 0; i < 4; ++i) {
        const Vector3 out = Heading(start + 90 * static_cast<float>(i) + random.Range(-15.0f, 15.0f));
        const Vector3 axis = Normalized(kUp + out * random.Range(0.15f, 0.35f));
        const float height = random.Range(0.55f, 1.15f);
        const float radius = 0.13f + 0.11f * height;
        const auto ring = [&](float up, float across, Color color) {
            return Ring{out * 0.2f + axis * height * up, radius * across, color};
        };
        // The rings climb the outside, cross the lip and turn back down the inside, to a floor at
        // 0.7 of the height.
        loft.Lathe({ring(0, 0.6f, tones.base * 0.8f), ring(0.8f, 1.05f, tones.base),
                    ring(1, 0.92f, tones.tip), ring(1, 0.62f, tones.tip),
                    ring(0.93f, 0.55f, tones.base * 0.45f), ring(0.7f, 0, tones.base * 0.2f)},
                   axis, 7, Skin());
    }
}

void LoftKelp(Loft& loft, Tones tones, RandomStream& random) {
    const int leaves = random.Range(5, 7);
    for (int i = 0; i < leaves; ++i) {
        // Leaf 0 is the tall, nearly upright one. Dividing by one less than the count spreads the
        // others evenly: with five leaves, at 90, 180, 270 and 360 degrees before the jitter.
        const float yaw = 360 * Share(i, leaves - 1) + random.Range(-25.0f, 25.0f);
        const float height = i == 0 ? 1.9f : random.Range(0.9f, 1.6f);
        const float droop = i == 0 ? 0.1f : random.Range(0.3f, 0.6f);
        LoftLeaf(loft, tones, yaw, height, droop, random.Range(0.0f, 2 * kPi));
    }
}

void LoftStarfish(Loft& loft, Tones tones) {
    // Ten rays alternate between arm and notch, which makes five arms. The count must be even, so
    // that the first and last rays, which meet at 180 degrees, reach equally far.
    LoftCushion(
        loft, tones, 10, 180, 0.3f, [](float, int ray) { return ray % 2 ? 1.0f : 0.42f; }, 0);
}

void LoftScallop(Loft& loft, Tones tones) {
    // The fan is longest in the middle; at its two edges u * u is 1, and the reach is 0.9 * 0.78,
    // about 0.7.
    const auto reach = [](float u, int ray) { return (ray % 2 ? 1.0f : 0.9f) * (1 - 0.22f * u * u); };
    LoftCushion(loft, tones, 10, 58, 0.24f, reach, 0.3f);
}

}  // namespace minnow
