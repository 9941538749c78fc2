/*
 * Adds the optional parts of a fish to the loft that the caller passes in. LoftOrnaments pairs a
 * size from the shape with the function that builds that part, and calls the function if the size
 * is above zero. The builders find their place through the body's surface points, except for the
 * whip, which starts at a fixed spot, and then hand rings or balls to the loft. Lips and spikes
 * also read whether the body is open: that alters their lengths and radii but not their ring or
 * side counts.
 */
#include "art/fish/FishOrnaments.h"

namespace minnow {
namespace {

constexpr Color kGullet = Color::Hex(0x5A0C26);
constexpr Color kLureLight = Color::Hex(0xFFF59A);
constexpr Color kGold = Color::Hex(0xFFC21E);
constexpr Color kPaleGold = Color::Hex(0xFFE978);
constexpr Color kVelvet = Color::Hex(0xF0364E);
constexpr Color kIvory = Color::Hex(0xFFF6E0);

// The reach is both the cone's axis and the offset of its tip, since Lathe normalises the axis it
// gets. The tip's zero radius closes the cone but the root stays open, which is why callers sink
// the root below the surface.
void AddThorn(Loft& loft, const Ring& root, Vector3 reach, Color tip) {
    MeshVertex skin = Skin();
    skin.outline = 0.7f;
    loft.Lathe({root, {root.center + reach, 0, tip}}, reach, 6, skin);
}

void LoftLips(Loft& loft, const FishBody& body) {
    const MouthShape& mouth = body.shape().mouth;
    const FishColors& colors = body.shape().colors;
    const Vector3 axis = Euler({-30, 0, 0}) * kForward;
    const float radius = mouth.lips * (body.open() ? 1.1f : 0.85f);
    const Vector3 nose = body.PointAt(0, 0);
    // Without a snout this is the nose itself. With one of 0.2, the lips sit 0.2 ahead when open
    // and 0.15 when shut.
    const Vector3 center = nose + Vector3(0, 0.25f, 1) * mouth.snout * (body.open() ? 1 : 0.75f);
    // The tube starts inside the head and ends within the widest lip ring (0.85 against 1.4
    // radii), so neither open end shows. LoftOrnaments chooses this function by the lips, so a
    // snout without lips is not drawn.
    if (mouth.snout > 0) {
        loft.Tube({{nose - kForward * 0.14f, radius * 1.15f, colors.flank},
                   {glm::mix(nose, center, 0.4f), radius * 0.72f, colors.flank},
                   {center, radius * 0.85f, colors.flank}},
                  8, Skin());
    }
    const Color lip = mouth.snout > 0 ? colors.tip : Lerp(colors.fin, kVelvet, 0.4f);
    const auto ring = [&](float forward, float across, Color color) {
        return Ring{center + axis * radius * forward, radius * across, color};
    };
    // The profile runs forward to 0.45 and then back to 0.15, which makes a cup. That needs Lathe,
    // as Tube would turn its rings round where the path reverses. The two close rings at 0.35 and
    // 0.3 keep the change from lip to gullet sharp.
    loft.Lathe({ring(-0.4f, 0.8f, lip), ring(0, 1.4f, lip), ring(0.45f, 1.1f, lip), ring(0.35f, 0.62f, lip),
                ring(0.3f, 0.58f, kGullet), ring(0.15f, 0, kGullet)},
               axis, 10, Skin());
}

void LoftBill(Loft& loft, const FishBody& body) {
    const FishShape& shape = body.shape();
    const Vector3 nose = body.PointAt(0, 0);
    loft.Lathe({{nose - kForward * 0.09f, 0.05f, shape.colors.flank},
                {nose + kForward * shape.mouth.bill * 0.3f, 0.032f, Lerp(shape.colors.flank, kWhite, 0.5f)},
                {nose + kForward * shape.mouth.bill, 0, kWhite}},
               kForward, 7, Skin());
}

// Spikes rise as the mouth opens, so that one blend puffs the whole fish.
void LoftSpikes(Loft& loft, const FishBody& body) {
    const ThornRows& spikes = body.shape().spikes;
    const FishColors& colors = body.shape().colors;
    for (int ring = 0; ring < spikes.rings; ++ring) {
        // A single ring gets a share of 0 and so sits at `from`.
        const float t = glm::mix(spikes.from, spikes.to, Share(ring, spikes.rings - 1));
        for (int i = 0; i < spikes.count; ++i) {
            // Odd rings are shifted by half a step, so that thorns stand in the gaps of the ring
            // before. With a count of 4, even rings start at 90 degrees and odd ones at 135, both
            // in steps of 90.
            const float angle = 90 + 360 * Share(2 * i + ring % 2, 2 * spikes.count);
            const Vector3 out = body.NormalAt(t, angle);
            // Leaves the underside bare where the normal points within about 45 degrees of
            // straight down.
            if (out.y > -0.7f) {
                AddThorn(loft, {body.PointAt(t, angle) - out * 0.03f, spikes.length * 0.32f, colors.fin},
                         out * spikes.length * (body.open() ? 1.4f : 0.6f), colors.tip);
            }
        }
    }
}

void LoftCrest(Loft& loft, const FishBody& body) {
    const ThornRows& crest = body.shape().crest;
    const FishColors& colors = body.shape().colors;
    for (int i = 0; i < crest.count; ++i) {
        const float along = Share(i, crest.count - 1);
        // Thorns shrink towards the tail, down to 0.65 of the full length at the last one. A lone
        // thorn keeps the full length.
        const float length = crest.length * (1 - 0.35f * along);
        const Vector3 root = body.PointAt(glm::mix(crest.from, crest.to, along), 90) - kUp * length * 0.2f;
        AddThorn(loft, {root, length * 0.36f, colors.fin}, Vector3(0, 1.15f, -0.6f) * length, colors.tip);
    }
}

void LoftWhip(Loft& loft, const FishBody& body) {
    const FishColors& colors = body.shape().colors;
    const auto ring = [&](float along, float radius, Color color) {
        // The height grows with the square of the distance, so the whip leaves the body level and
        // then curls up. The rise is 0.055 halfway and 0.22 at 1, whatever the whip's length.
        return Ring{{0, 0.22f * along * along, -0.42f - body.shape().whip * along}, radius, color};
    };
    loft.Tube({ring(0, 0.04f, colors.back), ring(0.25f, 0.026f, colors.back), ring(0.5f, 0.02f, colors.back),
               ring(0.72f, 0.018f, colors.back), ring(0.76f, 0.03f, colors.mark),
               ring(0.87f, 0.062f, colors.mark), ring(1.08f, 0, colors.mark)},
              6, Skin());
}

void LoftLure(Loft& loft, const FishBody& body) {
    const FishShape& shape = body.shape();
    const Vector3 root = body.PointAt(shape.body.peak * 0.9f, 90) - kUp * 0.03f;
    const int bends = loft.Segments(6, 4);
    std::vector<Ring> stalk;
    for (int i = 0; i <= bends; ++i) {
        // The arc stops at about 130 degrees, past its top, so the stalk droops at the end. For a
        // lure of 1 it climbs to 0.55 and ends 0.42 up and 0.69 forward.
        const float arc = 0.72f * kPi * Share(i, bends);
        stalk.push_back({root + Vector3(0, 0.55f * std::sin(arc), 0.42f * (1 - std::cos(arc))) * shape.lure,
                         glm::mix(0.03f, 0.016f, Share(i, bends)), shape.colors.flank});
    }
    loft.Tube(stalk, 5, Skin());
    // The ball has a fixed radius of 0.085 and encloses the stalk's open end, which is 0.016 wide
    // there.
    loft.Ball(stalk.back().center, Vector3(0.085f), Skin(kLureLight, PaintKind::Unlit));
}

void LoftHammer(Loft& loft, const FishBody& body) {
    const FishColors& colors = body.shape().colors;
    const Vector3 end = HammerEnd(body);
    const float radius = body.shape().eyes.size;
    std::vector<Ring> rings;
    for (const float u : {-1.0f, -0.7f, -0.35f, 0.0f, 0.35f, 0.7f, 1.0f}) {
        // The bar bows forward and is thickest in the middle. Its ends stay open, at 0.85 of the
        // eye's radius.
        rings.push_back({{end.x * u, end.y, end.z + 0.08f * (1 - u * u)},
                         radius * (1.2f - 0.35f * std::abs(u)),
                         Lerp(colors.back, colors.flank, 0.5f * std::abs(u))});
    }
    loft.Tube(rings, 9, Skin());
}

void LoftHorns(Loft& loft, const FishBody& body) {
    const FishShape& shape = body.shape();
    for (const float side : {-1.0f, 1.0f}) {
        // The angles 48 and 132 mirror each other across the back. Scaling by 0.92 pulls the root
        // towards the origin, to start the horn below the skin.
        const Vector3 root = body.PointAt(shape.eyes.at + shape.eyes.size * 1.5f, 90 - side * 42) * 0.92f;
        const auto ring = [&](Vector3 reach, float radius, float bare) {
            return Ring{root + reach * Vector3(side, 1, 1) * shape.horns, radius * shape.horns,
                        Lerp(shape.colors.tip, kIvory, bare)};
        };
        loft.Tube({ring({}, 0.22f, 0), ring({0.45f, 0.22f, -0.18f}, 0.19f, 0.4f),
                   ring({0.85f, 0.42f, -0.05f}, 0.12f, 0.8f), ring({1.05f, 0.62f, 0.5f}, 0, 1)},
                  7, Skin());
    }
}

void LoftCrown(Loft& loft, const FishBody& body) {
    const float radius = body.shape().crown;
    const Vector3 seat = body.PointAt(body.shape().body.peak, 90) - kUp * radius * 0.25f;
    const auto ring = [&](float height, float across, Color color) {
        return Ring{seat + kUp * radius * height, radius * across, color};
    };
    // Two rings at height 0.75 form the flat gold rim, and the velvet then rises to a point at 1.
    loft.Lathe({ring(0, 0.95f, kGold), ring(0.75f, 1.1f, kGold), ring(0.75f, 0.85f, kGold),
                ring(0.7f, 0.8f, kVelvet), ring(1, 0, kVelvet)},
               kUp, 12, Skin());
    MeshVertex pearl = Skin(kPaleGold);
    pearl.outline = 0.7f;
    // The points number six at any detail, because the count does not pass through Segments.
    for (int i = 0; i < 6; ++i) {
        const Vector3 out = Heading(360 * Share(i, 6)) * radius;
        const Vector3 root = seat + out * 0.9f + kUp * radius * 0.6f;
        const Vector3 reach = kUp * radius * 0.95f + out * 0.3f;
        AddThorn(loft, {root, radius * 0.34f, kGold}, reach, kPaleGold);
        loft.Ball(root + reach * 0.92f, Vector3(radius * 0.16f), pearl, 6);
    }
}

}  // namespace

Vector3 HammerEnd(const FishBody& body) {
    const FishShape& shape = body.shape();
    // Height and depth follow the eye's place on the body, while the sideways distance is the
    // hammer's half span alone.
    const Vector3 brow = body.PointAt(shape.eyes.at, shape.eyes.angle);
    return {shape.hammer, brow.y, brow.z - 0.02f};
}

void LoftOrnaments(Loft& loft, const FishBody& body) {
    const FishShape& shape = body.shape();
    // Rows of thorns are judged by their length, so spikes with a count but a length of 0 add
    // nothing.
    const std::pair<float, void (*)(Loft&, const FishBody&)> ornaments[] = {
        {shape.mouth.lips, LoftLips},    {shape.mouth.bill, LoftBill}, {shape.spikes.length, LoftSpikes},
        {shape.crest.length, LoftCrest}, {shape.whip, LoftWhip},       {shape.lure, LoftLure},
        {shape.hammer, LoftHammer},      {shape.horns, LoftHorns},     {shape.crown, LoftCrown},
    };
    for (const auto& [size, add] : ornaments) {
        if (size > 0) {
            add(loft, body);
        }
    }
}

}  // namespace minnow
