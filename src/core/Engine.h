#pragma once

namespace engine {

template <class T>
class Fields;
class Reader;
class Registry;

}  // namespace engine

/// The game speaks the engine's language without a prefix.
namespace minnow {

using namespace engine;

}  // namespace minnow
