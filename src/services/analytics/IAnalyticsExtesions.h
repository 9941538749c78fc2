#pragma once

#include "services/analytics/IAnalytics.h"

namespace minnow {

/// Sending that happens only the first time it is asked for on an install.
struct IAnalyticsExtesions {
    static void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId);
    static void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId,
                                  const std::string& eventGroup);
    static void SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId);
};

}  // namespace minnow
