#pragma once

#include <string>

#include "api/system.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "net/command/call.h"

namespace Trovi {

// Asks for every page of the member's leaflet-point history, then opens the history panel with all of them. It rides
// on the panel's object, so that a reply never outlives the panel it is for.
class LeafletHistoryLoader final : public Component {
 public:
  static void OpenWholeHistory();

 private:
  void LoadPage(const std::string& cursor);
  void PageLoaded(const std::string& cursor, const Json& reply);

  Json _collected;  // the rows of the pages so far
  int _pages = 0;
};

// Asks for every page of the member's notifications, then opens the notification history with all of them.
class NotificationHistoryLoader final : public Component {
 public:
  static void OpenWholeHistory();

 private:
  void LoadPage(const std::string& cursor);
  void PageLoaded(const API::GetNotificationListResponse& reply);

  Call<API::GetNotificationList> _notices;
  API::GetNotificationListResponse _collected;
  int _pages = 0;
};

}  // namespace Trovi
