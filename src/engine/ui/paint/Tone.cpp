/*
 * Maps each tone to its name in content and to its three shades. Both functions list the tones by
 * hand, so a new one needs an entry in each.
 */
#include "engine/ui/paint/Tone.h"

namespace engine {

// The parameter carries no information; its type picks the overload.
EnumNames<Tone> NamesOf(Tone) {
    using enum Tone;
    return {{"white", White}, {"green", Green}, {"blue", Blue},   {"purple", Purple},
            {"gold", Gold},   {"red", Red},     {"slate", Slate}, {"navy", Navy},
            {"cream", Cream}, {"track", Track}, {"ink", Ink}};
}

Shades ShadesOf(Tone tone) {
    const auto shades = [](std::uint32_t top, std::uint32_t base, std::uint32_t lip) {
        return Shades{Color::Hex(top), Color::Hex(base), Color::Hex(lip)};
    };
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a tone without shades.
    switch (tone) {
        case Tone::White: return shades(0xFFFFFF, 0xFFFFFF, 0xB8B8B8);
        case Tone::Green: return shades(0xA4F046, 0x4CC42A, 0x2A8A24);
        case Tone::Blue: return shades(0x5FD0FF, 0x2A8CF0, 0x1A58BC);
        case Tone::Purple: return shades(0xD68CFF, 0x9A48F0, 0x6428B8);
        case Tone::Gold: return shades(0xFFE455, 0xFFAE1E, 0xD2720E);
        case Tone::Red: return shades(0xFF8078, 0xF0364E, 0xA81A3E);
        case Tone::Slate: return shades(0x9DB4DC, 0x6A84B8, 0x455A90);
        case Tone::Navy: return shades(0x2F62C0, 0x224596, 0x183074);
        case Tone::Cream: return shades(0xFFF8E6, 0xFFF8E6, 0xE2C596);
        case Tone::Track: return shades(0x27407F, 0x27407F, 0x183074);
        // Ink leaves the switch for the return below, which also covers values outside the
        // enumeration.
        case Tone::Ink: break;
    }
    return {kInk, kInk, kInk};
}

}  // namespace engine
