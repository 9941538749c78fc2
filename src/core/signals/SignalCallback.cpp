/*
 * Links a new subscription to its owner until `Link` replaces that.
 */
#include "core/signals/SignalCallback.h"

namespace minnow {

SignalCallback::SignalCallback(const HandlerKey& key) : key(key), link(key.owner) {}

SignalCallback::~SignalCallback() = default;

}  // namespace minnow
