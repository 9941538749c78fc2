#pragma once

namespace minnow {

/// The counterpart of `SmoothOffsetConfig` for scale, which has nothing to set.
class ScaleOffsetConfig {};

}  // namespace minnow
