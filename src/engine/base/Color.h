/*
 * Holds a color as four floats with componentwise arithmetic, enough for templates such as Lerp to
 * blend it.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1. Content writes it as RRGGBB or RRGGBBAA.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives red 255/255 = 1, green 128/255, about 0.5, and blue 0; bits above the lowest
    // 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing is clamped, and opacity takes part: white plus white has every channel at 2.
    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black under zero opacity, so blending white towards it also darkens; WithAlpha(0) keeps the hue.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
