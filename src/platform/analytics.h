#pragma once

#include <string>
#include <string_view>

#include "engine/base/per_run.h"

namespace platform {

// Counts how the app is used.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

// The standard event for a page, tab or shortcut that the player chose, where the phone has an analytics service.
inline void LogContentSelection(std::string_view campaign) {
  if (auto* analytics = engine::TryUse<Analytics>()) analytics->LogEvent("select_content", "campaign", campaign);
}

}  // namespace platform
