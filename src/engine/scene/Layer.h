#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Reader;

/// One of the project's named layers, which decide who touches whom.
struct Layer {
    static constexpr int kMaxCount = 32;

    /// Throws for a name that the project does not list.
    static Layer Named(std::string_view name);

    void Read(const Reader& reader);
    std::uint32_t mask() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

    std::uint8_t index = 0;
};

}  // namespace engine
