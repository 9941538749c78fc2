/*
 * Reads a level's ground plan from content, refuses plans that can't be built, and turns regions
 * into the closed lines that Shore measures against. The size check builds a whole Shore, whose
 * constructor asks every area and island for its edge, so Region::Edge already runs while a plan
 * is being checked.
 */
#include "art/scenery/FloorPlan.h"

#include <fmt/core.h>

#include "art/scenery/Shore.h"
#include "engine/content/Fields.h"

namespace minnow {
namespace {

constexpr int kEllipseSides = 32;
constexpr int kLongestSide = 250;    // units; all of the ground is traced and dressed as a level loads
constexpr float kLongestCut = 2.5f;  // units; long sides stay straight

// Each side gives two points, a quarter of its length in from either end but at most 2.5 units, so
// n corners become 2n. A side of 4 is cut by 1 at each end, a side of 100 by 2.5 instead of 25.
Contour CutCorners(const Contour& contour) {
    Contour cut;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vector2 from = contour[i];
        const Vector2 to = contour[(i + 1) % contour.size()];
        const Vector2 inset = ClampLength((to - from) / 4.0f, kLongestCut);
        cut.insert(cut.end(), {from + inset, to - inset});
    }
    return cut;
}

}  // namespace

void Region::Describe(Fields<Region>& fields) {
    fields.Data("outline", &Region::outline);
    fields.Data("center", &Region::center);
    fields.Data("radii", &Region::radii);
    fields.Check(
        [](const Region& region) {
            // An outline wins over radii, as in Edge, so an outline of one or two points fails
            // even beside good radii.
            return region.outline.empty() ? region.radii.x > 0 && region.radii.y > 0
                                          : region.outline.size() >= 3;
        },
        "a region needs an outline of three points or more, or radii above 0");
}

Contour Region::Edge() const {
    if (!outline.empty()) {
        // The second pass cuts the corners that the first one leaves: 4 points end up as 16.
        return CutCorners(CutCorners(outline));
    }
    Contour ellipse;
    for (int i = 0; i < kEllipseSides; ++i) {
        const float angle = 2 * kPi * Share(i, kEllipseSides);
        ellipse.push_back(center + radii * Vector2(std::cos(angle), std::sin(angle)));
    }
    return ellipse;
}

void Passage::Describe(Fields<Passage>& fields) {
    fields.Data("from", &Passage::from).Required();
    fields.Data("to", &Passage::to).Required();
    fields.Data("width", &Passage::width).AtLeast(1);
}

void Landmark::Describe(Fields<Landmark>& fields) {
    fields.Data("model", &Landmark::model);
    fields.Data("at", &Landmark::at).Required();
    fields.Data("yaw", &Landmark::yaw);
    fields.Data("scale", &Landmark::scale).Above(0).AtMost(10);
    fields.Data("variant", &Landmark::variant).AtLeast(0);
}

void FloorPlan::Describe(Fields<FloorPlan>& fields) {
    fields.Data("areas", &FloorPlan::areas).NotEmpty();
    fields.Data("passages", &FloorPlan::passages);
    fields.Data("islands", &FloorPlan::islands);
    fields.Data("landmarks", &FloorPlan::landmarks);
    fields.Data("biome", &FloorPlan::biome);
    fields.Data("seed", &FloorPlan::seed);
    fields.Check([](const FloorPlan& plan) {
        // The bounds include Shore's margin of 1.2 units on every side: an ellipse with radii of
        // 124 takes 250.4 units and is refused, one of 123 takes 248.4 and fits. Islands add
        // nothing.
        const Vector2 size = Shore(plan).bounds().size;
        return size.x <= kLongestSide && size.y <= kLongestSide
                   ? ""
                   : fmt::format("the water must fit into {0} by {0} units, but takes {1:g} by {2:g}",
                                 kLongestSide, size.x, size.y);
    });
}

}  // namespace minnow
