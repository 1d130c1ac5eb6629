#include "startup/announcements/ui_announcements_popup.h"

#include <cmath>
#include <utility>

#include "api/system.h"
#include "engine/ui/button.h"
#include "net/command/web_net_manager.h"
#include "startup/announcements/ui_announcements_cell.h"

namespace Trovi {

void UIAnnouncementsPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIAnnouncementsPopUp::Close);
  _cellHeight = RecyclingList::TemplateSize(CELL_PATH).y;
  _scroller = Child<RecyclingList>("Announcement_List");
  _scroller->SetSource(this);
}

void UIAnnouncementsPopUp::Show() {
  UIPopupBase::Show();
  if (_notificationList.empty()) RequestNotificationList(1);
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
  auto& api = GetApi<API::GetNotificationList>();
  api.RequestData().end_cursor.clear();
  api.RequestData().limit = PAGE_SIZE;
  api.RequestData().page = page;
  api.CompleteMsg = {this, &UIAnnouncementsPopUp::CompleteNotificationList};
  api.Request();
}

// A refused page leaves the request marked as under way, so no later page is asked for.
void UIAnnouncementsPopUp::CompleteNotificationList(const API::GetNotificationListResponse& reply) {
  _notificationList.insert(_notificationList.end(), reply.data.begin(), reply.data.end());
  _totalPage = reply.total_page;
  _curPage = reply.is_page;
  _requesting = false;
  RefreshScroll();
  if (!std::exchange(_pageCheckStarted, true)) _pageCheckCo = StartRoutine(CheckEndCursor());
}

void UIAnnouncementsPopUp::RefreshScroll() { _scroller->Reload(); }

void UIAnnouncementsPopUp::SetUnfolded(int dataIndex, float height) {
  if (height > 0) {
    _unfolded[dataIndex] = height;
  } else {
    _unfolded.erase(dataIndex);
  }
  _scroller->ReloadKeepingPosition();
}

// Past the end of the first quarter of what is loaded.
bool UIAnnouncementsPopUp::NearTheEnd() const {
  const int count = static_cast<int>(_notificationList.size());
  return std::abs(_scroller->ScrollPosition()) >= _scroller->EndOf(count / 4);
}

Routine UIAnnouncementsPopUp::CheckEndCursor() {
  for (;;) {
    if (_requesting || !NearTheEnd()) {
      co_await Seconds(0.1);
      continue;
    }
    if (_curPage == 0) co_return;
    if (_curPage < _totalPage) RequestNotificationList(++_curPage);
    if (_curPage == _totalPage) co_return;
    co_await Seconds(0.1);
  }
}

// A refused page leaves _requesting set, so the spinner follows the exchange itself.
void UIAnnouncementsPopUp::Update() {
  const bool loading = _notificationList.empty() && GetApi<API::GetNotificationList>().IsInFlight();
  Child("Loading")->SetActive(loading);
  Child("Empty")->SetActive(_notificationList.empty() && !loading);
}

int UIAnnouncementsPopUp::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(_notificationList.size());
}

float UIAnnouncementsPopUp::GetCellViewSize(RecyclingList& /*list*/, int dataIndex) {
  const auto unfolded = _unfolded.find(dataIndex);
  return unfolded == _unfolded.end() ? _cellHeight : unfolded->second;
}

Ref<Component> UIAnnouncementsPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIAnnouncementsCell>(CELL_PATH);
  cell->SetData(_notificationList.at(dataIndex), this, dataIndex);
  return cell;
}

}  // namespace Trovi
