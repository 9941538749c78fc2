/*
 * Checks a Text label in two ways. The fading test paints it into a UiDrawList and reads the
 * colours back from the first quad, while the layout test swaps the host's Typesetter and reads
 * extent() before and after. Both take their labels from scene text loaded into a TestWorld.
 */
#include "engine/host/Typesetter.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/Brush.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// Every character a quarter of an em wide, where the even measures take 0.55.
class NarrowFont final : public Typesetter {
public:
    float Advance(char32_t, char32_t) override { return 0.25f; }
    float capHeight() const override { return 0.7f; }
};

/// The opacity of the face and of the outline of the first glyph, as a label fades to `opacity`.
std::pair<float, float> FaceAndOutlineAt(const Text& label, float opacity) {
    UiDrawList list;
    label.Paint(Brush{list, {}, kWhite.WithAlpha(opacity)}, {{0, 0}, {200, 80}});
    const auto& glyph = std::get<UiQuad::Glyph>(list.quads.at(0).fill);
    return {list.quads[0].top.a, glyph.outlineColor.a};
}

TEST(Text, AnOutlineThatHoldsStaysWholeWhileTheFaceFadesToHalfAndThenGoesWithIt) {
    TestWorld world;
    world.LoadScene(R"(
Plain: {components: {RectTransform: {size: [200, 80]}, Text: {text: "CRIT"}}}
Held: {components: {RectTransform: {size: [200, 80]}, Text: {text: "CRIT", outlineHolds: true}}}
)");
    const Text& plain = *world.Get("Plain").GetComponent<Text>();
    const Text& held = *world.Get("Held").GetComponent<Text>();
    // In these samples the held outline follows min(1, 2 * opacity): at 0.5 it is still whole, at
    // 0.3 it is 0.6, and it meets the face again at 0.
    for (const auto& [opacity, heldOutline] :
         {std::pair{1.0f, 1.0f}, {0.7f, 1.0f}, {0.5f, 1.0f}, {0.3f, 0.6f}, {0, 0}}) {
        EXPECT_FLOAT_EQ(FaceAndOutlineAt(plain, opacity).second, opacity) << "fades with the face";
        const auto [face, outline] = FaceAndOutlineAt(held, opacity);
        EXPECT_FLOAT_EQ(face, opacity);
        EXPECT_FLOAT_EQ(outline, heldOutline) << "at " << opacity;
    }
}

TEST(Text, IsLaidOutByTheHostsFontWithNothingDrawingAndAgainWhenTheFontChanges) {
    TestWorld world;
    NarrowFont font;
    world.host.devices.typesetter = &font;
    world.LoadScene(
        R"(Label: {components: {RectTransform: {size: [400, 80]}, Text: {text: "iii", size: 10}}})");
    const Text& label = *world.Get("Label").GetComponent<Text>();
    ASSERT_EQ(world.host.devices.renderer, nullptr);
    EXPECT_NEAR(label.extent().x, 3 * 0.25f * 10, 0.01f);
    // With no typesetter set the even measures apply, so three letters at size 10 go from 7.5 to
    // 16.5 wide. The label itself is not touched, so a width kept from before would fail here.
    world.host.devices.typesetter = nullptr;
    EXPECT_NEAR(label.extent().x, 3 * 0.55f * 10, 0.01f);
}

}  // namespace
}  // namespace engine
