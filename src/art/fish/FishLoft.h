#pragma once

#include "art/fish/FishShape.h"
#include "engine/graphics/Mesh.h"

namespace minnow {

/// The mesh of a fish, 1 long with its nose at z = 0.5, holding both the open and the shut mouth.
SharedMesh LoftFish(const FishShape& shape, float detail);

}  // namespace minnow
