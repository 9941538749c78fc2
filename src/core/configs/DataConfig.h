#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// The base of the game's configs.
class DataConfig : public DataObject {};

}  // namespace minnow
