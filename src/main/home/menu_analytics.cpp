/*
 * Sends the choice as a select_content event, or does nothing when no analytics service is there.
 */
#include "main/home/menu_analytics.h"

#include "platform/analytics.h"

namespace Trovi {

void LogMenuSelection(std::string_view campaign) {
  if (auto* analytics = engine::TryUse<platform::Analytics>())
    analytics->LogEvent("select_content", "campaign", campaign);
}

}  // namespace Trovi
