#pragma once

namespace engine {

/// The measures of the game's font, in ems.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// How far the pen moves over `character` when `next` follows it; `next` is 0 at the end of a line.
    virtual float Advance(char32_t character, char32_t next) = 0;
    virtual float capHeight() const = 0;
};

}  // namespace engine
