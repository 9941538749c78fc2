#pragma once

#include "engine/storage/SaveStore.h"

namespace engine {

/// The running world's save files, in its host's data folder.
SaveStore& Saves();

}  // namespace engine
