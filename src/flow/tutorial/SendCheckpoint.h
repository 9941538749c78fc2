#pragma once

#include <string>

namespace minnow {

/// Tells analytics how far a tutorial has come.
void SendCheckpoint(const std::string& name);

}  // namespace minnow
