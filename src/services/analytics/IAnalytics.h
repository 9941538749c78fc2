#pragma once

#include <string>

#include "core/modules/IModule.h"
#include "core/signals/TheSignal.h"

namespace minnow {

/// The run's analytics channel, found with `Modules::Get<IAnalytics>()`. Sending never fails the caller.
class IAnalytics : public ICrossSceneModule {
public:
    virtual bool isLoaded() const = 0;
    virtual void SendDesignEvent(const std::string& eventName) = 0;
    /// Sends the design event "group_name".
    virtual void SendEvent(const std::string& eventName, const std::string& eventGroup) = 0;
    /// A checkpoint goes out once per install.
    virtual void SendCheckpoint(const std::string& eventName) = 0;

    /// Once, when the back end becomes ready.
    TheSignal<> loaded;
};

}  // namespace minnow
