#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Matches a pixel that the eye would take for the expected colour.
MATCHER_P(Looks, expected, "") {
    const Color error = arg - expected;
    *result_listener << fmt::format("it is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return glm::length(Vector4(error.r, error.g, error.b, error.a)) < 0.08f;
}

}  // namespace engine
