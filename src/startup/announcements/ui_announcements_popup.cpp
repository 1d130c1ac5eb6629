#include "startup/announcements/ui_announcements_popup.h"

#include <cmath>
#include <utility>

#include "api/system.h"
#include "core/path_manager.h"
#include "engine/ui/button.h"
#include "net/command/web_net_manager.h"
#include "startup/announcements/ui_announcements_cell.h"

namespace Trovi {

void UIAnnouncementsPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIAnnouncementsPopUp::Close);
  const std::string cellPath = PathManager::UI_POPUP_PATH + CELL_PATH;
  _cellHeight = RecyclingList::TemplateSize(cellPath).y;
  _announcements.Attach(Child<RecyclingList>("Announcement_List"), cellPath,
                        {this, [this](UIAnnouncementsCell& cell, const AnnouncementData& row, int index) {
                           cell.SetData(row, this, index);
                         }});
  // The list sizes its rows itself rather than reading a row's own layout, so the fold's minimum heights are given
  // here: a folded row is the template's height (its header alone is taller than 100), and an unfolded one the height
  // its text needs, at least 400. Held at the template's height, an unfolded row would cut its details off.
  _announcements.SetMeasure({this, [this](const AnnouncementData& /*row*/, int index) {
                               const auto unfolded = _unfolded.find(index);
                               return unfolded == _unfolded.end() ? _cellHeight : unfolded->second;
                             }});
}

void UIAnnouncementsPopUp::Show() {
  UIPopupBase::Show();
  if (NotificationList().empty()) RequestNotificationList(1);
  RefreshScroll();
}

// The page check ends here for good: this object is not shown again, as a closed popup is destroyed.
void UIAnnouncementsPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  StopAllRoutines();
}

// The command's record is shared with the news, which may have left a cursor in it.
void UIAnnouncementsPopUp::RequestNotificationList(uint32_t page) {
  _requesting = true;
  // The list's loading look, which every list has, until the first page comes.
  if (NotificationList().empty()) _announcements.SetLoading();
  auto& api = GetApi<API::GetNotificationList>();
  api.RequestData().end_cursor.clear();
  api.RequestData().limit = PAGE_SIZE;
  api.RequestData().page = page;
  api.CompleteMsg = {this, &UIAnnouncementsPopUp::CompleteNotificationList};
  api.Request({this, &UIAnnouncementsPopUp::RefusedNotificationList});
}

// Every page shows the list from its top again.
void UIAnnouncementsPopUp::CompleteNotificationList(const API::GetNotificationListResponse& reply) {
  std::vector<AnnouncementData> rows = NotificationList();
  rows.insert(rows.end(), reply.data.begin(), reply.data.end());
  _totalPage = reply.total_page;
  _curPage = reply.is_page;
  _requesting = false;
  _announcements.SetRows(std::move(rows));
  if (!std::exchange(_pageCheckStarted, true)) _pageCheckCo = StartRoutine(CheckEndCursor());
}

// A refused page leaves the request marked as under way, so no later page is asked for. A refused first page leaves
// the list empty, and its empty look takes the place of the loading look, which would otherwise turn for good.
void UIAnnouncementsPopUp::RefusedNotificationList() {
  if (NotificationList().empty()) _announcements.SetRows({});
}

void UIAnnouncementsPopUp::RefreshScroll() { _announcements.List()->Reload(); }

void UIAnnouncementsPopUp::SetUnfolded(int dataIndex, float height) {
  if (height > 0) {
    _unfolded[dataIndex] = height;
  } else {
    _unfolded.erase(dataIndex);
  }
  _announcements.Refresh();
}

// The end of the first quarter of what is loaded now.
double UIAnnouncementsPopUp::QuarterEnd() const {
  return _announcements.List()->EndOf(static_cast<int>(NotificationList().size()) / 4);
}

// Each pass measures its quarter as it begins and waits on that one, even when a page comes meanwhile.
Routine UIAnnouncementsPopUp::CheckEndCursor() {
  for (;;) {
    const double threshold = QuarterEnd();
    while (_requesting || std::abs(_announcements.List()->ScrollPosition()) < threshold) co_await Seconds(0.1);
    if (_curPage == 0) co_return;
    if (_curPage < _totalPage) RequestNotificationList(++_curPage);
    if (_curPage == _totalPage) co_return;
    co_await Seconds(0.1);
  }
}

}  // namespace Trovi
