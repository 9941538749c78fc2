/*
 * Loads a lone object for each case, with a component that lacks a sibling it works on, and
 * expects a load error that names the missing class.
 */
#include "core/Engine.h"
#include "core/RegisterCore.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(CoreComponents, WithoutWhatTheyWorkOnAreLoadErrors) {
    TestWorld world{RegisterCore};
    // LoadingScreen is given the Slider and Text it refers to, so that CanvasGroup is what remains
    // to be missed.
    const std::pair<std::string, std::string> cases[] = {
        {"AppVersionDisplay: {}", "Text"},
        {"ParticleItem: {}", "ParticleSystem"},
        {"SceneChangeButton: menu", "Button"},
        {"TrailScaleWidth: {}", "TrailRenderer"},
        {"TweenComponentLinker: {}", "TweenAnimator"},
        {"UICameraRef: {}", "Camera"},
        {"Slider: {}, Text: {}, LoadingScreen: {_slider: ., _sliderText: .}", "CanvasGroup"}};
    for (const auto& [components, missing] : cases) {
        EXPECT_THAT(world.ErrorsOf("Alone: {components: {" + components + "}}"),
                    testing::HasSubstr("needs a " + missing));
    }
}

}  // namespace
}  // namespace minnow
