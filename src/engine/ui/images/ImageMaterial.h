#pragma once

#include <string_view>

#include "engine/content/Fields.h"

namespace engine {

/// The named properties of one image. It is a value: change a copy and give that to the image.
/// A name that it lacks reads as 0 or white, and writing it has no effect.
struct ImageMaterial {
    static constexpr std::string_view kBlurStrength = "_BlurStrength";
    static constexpr std::string_view kColor = "_Color";

    static void Describe(Fields<ImageMaterial>& fields) {
        fields.Data(kBlurStrength.data(), &ImageMaterial::blurStrength).AtLeast(0);
        fields.Data(kColor.data(), &ImageMaterial::color);
    }

    static bool HasProperty(std::string_view name) { return name == kBlurStrength || name == kColor; }
    float GetFloat(std::string_view name) const { return name == kBlurStrength ? blurStrength : 0; }
    Color GetColor(std::string_view name) const { return name == kColor ? color : kWhite; }
    void SetFloat(std::string_view name, float value) {
        blurStrength = name == kBlurStrength ? value : blurStrength;
    }
    void SetColor(std::string_view name, Color value) { color = name == kColor ? value : color; }

    float blurStrength = 0;  // the length of a vertical smear, in heights of the image
    Color color;             // multiplies the image's own
};

}  // namespace engine
