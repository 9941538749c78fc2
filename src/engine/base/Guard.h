#pragma once

#include <exception>

#include "engine/base/Ref.h"

namespace engine {

/// Logs a failure as an error, with the class and object path of `owner`.
void ReportFailure(Owner owner, const char* what);

/// Runs a callback on behalf of `owner`. If it throws, the failure is logged and the frame goes on.
/// The engine calls game code only through this. Returns whether the callback ran to its end.
template <class Callback>
bool Guarded(Owner owner, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure.what());
        return false;
    }
}

}  // namespace engine
