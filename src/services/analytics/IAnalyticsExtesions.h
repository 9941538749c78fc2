#pragma once

#include "services/analytics/IAnalytics.h"

/// Sending that happens only the first time it is asked for on an install.
namespace minnow::IAnalyticsExtesions {

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId);
void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId, const std::string& eventGroup);
void SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId);

}  // namespace minnow::IAnalyticsExtesions
