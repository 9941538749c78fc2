#pragma once

namespace minnow {

/// The state of a flight, which is empty: its tweens and items hold all there is.
class FlyInModel {};

}  // namespace minnow
