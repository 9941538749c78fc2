/*
 * Renders small interfaces offscreen and compares single pixels with the expected colours. Show
 * wraps the given components in a canvas and steps the world once, and At then captures the
 * picture and reads one point. Points are in canvas units from the middle with y upwards, two
 * units to a pixel, so the 400-unit object reaches 200 units each way. Further tests count draw
 * calls and check that errors name the culprit.
 */
#include <fstream>

#include "engine/graphics/Picture.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/PictureSprite.h"
#include "engine/ui/paint/SvgSprite.h"
#include "engine/ui/paint/Tone.h"
#include "platform/gl/OffscreenRenderer.h"
#include "support/Looks.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kPaint = Color::Hex(0xFF0000);

// A sprite made by code instead of a file: its picture is nothing but a background. Scenes can
// name it by class because the fixture registers it.
class RedPicture final : public PictureSprite {
    std::shared_ptr<Picture> Compose() const override {
        auto picture = std::make_shared<Picture>();
        picture->view.background = kPaint;
        return picture;
    }
};

/// A black screen of 540 by 960.
class UiPainterTest : public testing::Test {
protected:
    UiPainterTest() {
        world.host.devices.renderer = &renderer;
        world.host.devices.typesetter = renderer.typesetter();
        world.registry.Add<RedPicture>();
    }

    /// Shows one object, 400 units square, in the middle.
    void Show(const std::string& components, const std::string& children = "") {
        world.LoadScene(
            "UI: {components: {Canvas: {}, RectTransform: {}}, children: {It: {components: {"
            "RectTransform: {size: [400, 400]}, " +
            components + "}, children: {" + children + "}}}}");
        world.Step();
    }

    /// In canvas units from the middle.
    Color At(Vector2 point) const { return renderer.Capture().At(Vector2(270, 480) + point / 2.0f); }

    // Declared before the world, which holds pointers to it and to its typesetter, so that it is
    // destroyed after the world.
    OffscreenRenderer renderer{ResourceFolder() / "content"};
    TestWorld world;
};

TEST_F(UiPainterTest, EachKindOfGraphicPaintsItsPixels) {
    struct Case {
        std::string components;
        std::vector<std::pair<Vector2, Color>> pixels;
    };
    const Color gold = Color::Hex(0xFFDF55);
    const std::string letter = "Text: {text: I, size: 500, color: FF0000}";
    // The points lie close to either side of an edge. Radius 100 puts a corner's centre at (100,
    // 100), and (190, 190) is 127 units from it, so it stays black. A quarter filled downwards
    // covers y from 200 to 100: 110 is white, 90 is black. Clockwise, 0.4 is 144 degrees from the
    // top: (150, -150) lies at 135 and is white, (50, -150) at about 162 and is black.
    const std::vector<Case> cases{
        {"Image: {color: FF0000, radius: 100}", {{{0, 190}, kPaint}, {{190, 190}, kBlack}}},
        {"Image: {fillAmount: 0.25, fill: down}", {{{0, 110}, kWhite}, {{0, 90}, kBlack}}},
        {"Image: {fillAmount: 0.4, fill: clockwise}",
         {{{150, -150}, kWhite}, {{50, -150}, kBlack}, {{-20, 99}, kBlack}}},
        {"Image: {}, CanvasGroup: {alpha: 0.5}", {{{0, 0}, Color::Hex(0x808080)}}},
        {"Image: {material: {_BlurStrength: 0.5}}", {{{0, 280}, Color::Hex(0x232323)}, {{210, 0}, kBlack}}},
        {"Image: {sprite: sprites/heart}", {{{0, -130}, Color::Hex(0xE02450)}, {{0, 150}, kBlack}}},
        {"Image: {sprite: sprites/ribbon_tail, slice: 20}", {{{186, 186}, kWhite}, {{198, 0}, kBlack}}},
        {"Image: {sprite: {class: RedPicture}, radius: 100}", {{{0, 0}, kPaint}, {{190, 190}, kBlack}}},
        {"Image: {sprite: {class: PanelSprite, tone: gold}}", {{{0, 190}, gold}}},
        {"Panel: {tone: gold, relief: card}",
         {{{0, 180}, gold}, {{197, 0}, kInk}, {{0, -186}, ShadesOf(Tone::Gold).lip}}},
        {"Panel: {radius: 200, fillAmount: 0.1}", {{{-180, 0}, kWhite}, {{-150, 0}, kBlack}}},
        {"Panel: {tone: gold, disabledTone: slate}, Button: {interactable: false, disabledTint: FFFFFF}",
         {{{0, 190}, ShadesOf(Tone::Slate).top}}},
        {letter, {{{0, 0}, kPaint}, {{70, 0}, kInk}, {{0, -230}, kInk}, {{0, 240}, kBlack}}},
        // Fading, face and outline keep their colours, and neither shows through the other.
        {letter + ", CanvasGroup: {alpha: 0.5}",
         {{{0, 0}, Color::Hex(0x800000)},
          {{70, 0}, Color::Hex(0x0A142D)},
          {{0, -230}, Color::Hex(0x0A142D)}}},
        {"Image: {}, UiEffect: {color: FF0000, colorIntensity: 1}", {{{0, 0}, kPaint}}},
        {"Image: {}, UiEffect: {shadowColor: FF0000, shadowSize: 200}",
         {{{0, 0}, kWhite}, {{280, 0}, Color::Hex(0x400000)}}},
        {"Image: {color: '000000'}, UiEffect: {transition: shine}, UiEffectTweener: {duration: 0.0333}",
         {{{0, 0}, Color::Hex(0xB2B2B2)}, {{190, 0}, kBlack}}},
    };
    for (const Case& c : cases) {
        Show(c.components);
        for (const auto& [point, color] : c.pixels) {
            EXPECT_THAT(At(point), Looks(color)) << c.components << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(UiPainterTest, AMaskCutsItsChildrenAndAReplicaMirrorsAnEffect) {
    // The child is scaled to reach past its parent, so the black at x = 210 is the mask's work.
    // Its Image sets no colour, so the red has to come through the replica from the parent's
    // effect.
    Show("RectMask: {radius: 100}, UiEffect: {color: FF0000, colorIntensity: 1}",
         "Big: {scale: 2, components: {Image: {}, UiEffectReplica: {target: ..}}}");
    EXPECT_THAT(At({190, 0}), Looks(kPaint));
    EXPECT_THAT(At({210, 0}), Looks(kBlack));
    EXPECT_THAT(At({190, 190}), Looks(kBlack));
}

TEST_F(UiPainterTest, PanelsSpritesAndTextShareOneCall) {
    Show("RowLayout: {}", R"(
      A: {extends: templates/ui/ribbon, children: {Label: {components: {Text: {text: Minnow}}}}},
      B: {extends: templates/ui/icon_button, components: {ButtonClickZoom: remove}},
      C: {extends: templates/ui/badge, children: {Label: {components: {Text: {text: "12"}}}}})");
    EXPECT_EQ(renderer.counts().calls, 1u);
}

TEST_F(UiPainterTest, WhatIsMissingOrBrokenIsNamed) {
    EXPECT_THAT(world.ErrorsOf("It: {components: {Image: sprites/nothing}}"),
                HasSubstr("sprites/nothing.svg"));

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "torn";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(file) << R"(<svg width="128" height="128"><path d="M0 0)";
    // The file on disk has no extension, so the expected name has to be built from the sprite's
    // name and not from the path.
    EXPECT_THAT([&] { SvgSprite("sprites/torn", file); },
                ThrowsMessage<ContentError>(HasSubstr("sprites/torn.svg")));
    // Braces are needed here: with parentheses the statement would declare a variable called file.
    EXPECT_THAT([&] { Font{file}; }, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
}

}  // namespace
}  // namespace engine
