#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/list_rows.h"
#include "records/system.h"

namespace Trovi {

using AnnouncementData = API::GetNotificationListResponse::Data;
class UIAnnouncementsCell;

// The service's announcements, a page of 20 at a time; the next page is asked for while the player scrolls.
class UIAnnouncementsPopUp final : public UIPopupBase {
 public:
  static constexpr char CELL_PATH[] = "UIAnnouncementsPopUp/UIAnnouncementsCell";
  static constexpr uint8_t PAGE_SIZE = 20;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void RequestNotificationList(uint32_t page);
  void RefreshScroll();

  // An unfolded row is as tall as its text; the list makes room for it without moving.
  void SetUnfolded(int dataIndex, float height);
  bool IsUnfolded(int dataIndex) const { return _unfolded.contains(dataIndex); }

  const std::vector<AnnouncementData>& NotificationList() const { return _announcements.Rows(); }

 private:
  void CompleteNotificationList(const API::GetNotificationListResponse& reply);
  void RefusedNotificationList();
  Routine CheckEndCursor();
  double QuarterEnd() const;

  ListRows<AnnouncementData, UIAnnouncementsCell> _announcements;
  uint32_t _curPage = 0;
  uint32_t _totalPage = 0;
  bool _requesting = false;
  bool _pageCheckStarted = false;
  RoutineHandle _pageCheckCo;
  std::map<int, float> _unfolded;  // heights by row
  float _cellHeight = 0;
};

}  // namespace Trovi
