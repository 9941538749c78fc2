#pragma once

#include <string>

#include "core/signals/TheSignal.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace minnow {

/// One-argument signals with a class of their own, which is what a `SignalHub` tells signals apart by.
class TheSignalInt final : public ASignal<int> {};
class TheSignalUint final : public ASignal<unsigned> {};
class TheSignalDouble final : public ASignal<double> {};
class TheSignalFloat final : public ASignal<float> {};
class TheSignalBool final : public ASignal<bool> {};
class TheSignalString final : public ASignal<std::string> {};
class TheSignalColor final : public ASignal<Color> {};
class TheSignalVector2 final : public ASignal<Vector2> {};
class TheSignalVector3 final : public ASignal<Vector3> {};
class TheSignalVector4 final : public ASignal<Vector4> {};

}  // namespace minnow
