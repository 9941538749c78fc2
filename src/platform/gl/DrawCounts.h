#pragma once

#include <cstddef>

namespace engine {

/// How much work a frame gave to the GPU.
struct DrawCounts {
    std::size_t calls = 0;
    std::size_t triangles = 0;

    void AddCall(std::size_t callTriangles) {
        ++calls;
        triangles += callTriangles;
    }
};

}  // namespace engine
