#pragma once

#include "engine/base/Color.h"
#include "engine/content/EnumNames.h"

namespace engine {

/// The colour of every outline in the interface.
inline constexpr Color kInk = Color::Hex(0x14275A);

/// The interface's families of colour.
enum class Tone { White, Green, Blue, Purple, Gold, Red, Slate, Navy, Cream, Track, Ink };

EnumNames<Tone> NamesOf(Tone);

/// A face that shades from `top` to `base`, over a darker `lip`.
struct Shades {
    Color top;
    Color base;
    Color lip;
};

Shades ShadesOf(Tone tone);

}  // namespace engine
