#include "main/older/news/ui_news_popup.h"

#include "api/system.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/events/event_banner_manager.h"
#include "main/events/ui_event_banner_cell.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

const std::string kBannerCell = PathManager::UI_POPUP_PATH + "UIEventBannerCell/UIEventBannerCell";
const std::string kNewsCell = PathManager::UI_POPUP_PATH + "UINewsPopUp/UINewsCell";

}  // namespace

void UINewsCell::Awake() {
  _readToggle = Child<Toggle>("Read_Toggle");
  _readToggle->OnValueChanged.Add(this, &UINewsCell::ChangeReadToggle);
}

void UINewsCell::SetData(NewsData& row, Ref<UINewsPopUp> popup) {
  if (_row == &row) return;
  _row = &row;
  _popup = popup;
  Child<Text>("Title_Text")->SetPlainText(row.title);
  Child<Text>("Contents_Text")->SetPlainText(row.contents);
  Child<Text>("Date_Text")->SetPlainText(row.date);
  const bool read = row.read_flag == READ_FLAG_YES;
  _readToggle->SetIsOnWithoutNotify(read);
  _readToggle->SetInteractable(!read);
}

// A read mark stays: the row cannot be marked unread again, and an unticked mark would show as unread a row whose flag
// stays read. Nothing is told to the server.
void UINewsCell::ChangeReadToggle(bool on) {
  if (!on || !_row || !_popup) return;
  _row->read_flag = READ_FLAG_YES;
  _readToggle->SetInteractable(false);
}

void UINewsPopUp::Init() {
  _scroller = Child<RecyclingList>("ScrollView");
  _events.SetMeasure({this, [](const EventBannerManager::BannerData&, int) { return kEventRowHeight; }});
  _news.SetMeasure({this, [](const NewsData&, int) { return kNewsRowHeight; }});
  _news.SetRows({});
  // Both cell templates load with the popup; the tab shown attaches its own rows again.
  _news.Attach(_scroller, kNewsCell, {this, &UINewsPopUp::FillNewsCell});
  _events.Attach(_scroller, kBannerCell);
  Child<Button>("Close_Btn")->OnClick.Add(this, &UINewsPopUp::ClosePopup);
  _newsToggles = {Child<Toggle>("Event_Tab"), Child<Toggle>("News_Tab")};
  _newsToggles[0]->OnValueChanged.Add(this, [this](bool) { ChangeToggle(TOGGLE_TYPE::EVENT_TYPE); });
  _newsToggles[1]->OnValueChanged.Add(this, [this](bool) { ChangeToggle(TOGGLE_TYPE::NEWS_TYPE); });
  _alarmToggle = Child<Toggle>("Alarm_Toggle");
  _alarmToggle->OnValueChanged.Add(this, &UINewsPopUp::ChangeAlarmToggle);
  _curToggleType = TOGGLE_TYPE::EVENT_TYPE;
}

void UINewsPopUp::Show() {
  UIPopupBase::Show();
  // An open popup is shown again rather than made anew: subscribed twice, it would take every banner event twice.
  _whileShown.End();
  // A scene without a banner manager has no banners to list; using the missing manager would throw and end the show.
  if (const auto banners = EventBannerManager::Instance()) {
    _whileShown.Add(banners->CompleteDownLoadTextureCallBack, this, &UINewsPopUp::CompleteDownLoadTexture);
    _whileShown.Add(banners->OnCompleteDownLoadBannerData, this, &UINewsPopUp::CompleteDownLoadBannerData);
  }
  if (NotificationDataList().empty()) LoadHistoryData();
  if (!GlobalConfig::GetInstance()->GetDailyAlarmEnable()) _alarmToggle->SetIsOn(true);
  // Our lists load only when told to: without this the event tab would stay empty until the next banner list came.
  ResetScroll();
}

void UINewsPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
}

void UINewsPopUp::ClosePopup() { HidePopup<UINewsPopUp>(); }

// A late reply must reach nobody.
void UINewsPopUp::OnDestroy() {
  auto& api = GetApi<API::GetNotificationList>();
  api.CompleteMsg.Remove({this, &UINewsPopUp::CompleteLoadHistoryData});
  UIPopupBase::OnDestroy();
}

// Always the first page: the announcements popup pages the same command and leaves its page in the shared record.
void UINewsPopUp::LoadHistoryData() {
  auto& api = GetApi<API::GetNotificationList>();
  api.RequestData().limit = kNewsLimit;
  api.RequestData().page = 1;
  api.RequestData().end_cursor.clear();
  api.CompleteMsg = {this, &UINewsPopUp::CompleteLoadHistoryData};
  api.Request();
}

// The list shows the rows at its next reload, when the news tab is chosen at the latest.
void UINewsPopUp::CompleteLoadHistoryData(const API::GetNotificationListResponse& reply) {
  PlayerInfo::GetInstnace()->NewsCount = reply.new_count;
  _news.Rows().insert(_news.Rows().end(), reply.data.begin(), reply.data.end());
}

void UINewsPopUp::ChangeAlarmToggle(bool on) { GlobalConfig::GetInstance()->SetDailyAlarmEnable(on ? 0 : 1); }

void UINewsPopUp::ChangeToggle(TOGGLE_TYPE type) {
  _curToggleType = type;
  ResetScroll();
}

// The tab's rows from the top, with what has arrived for it.
void UINewsPopUp::ResetScroll() {
  const bool events = _curToggleType == TOGGLE_TYPE::EVENT_TYPE;
  _scroller->Object()->Set("newsTab", !events);
  if (events) {
    _events.Attach(_scroller, kBannerCell);
    _events.SetRows(CurrentBanners());
  } else {
    _news.Attach(_scroller, kNewsCell, {this, &UINewsPopUp::FillNewsCell});
    _news.Refresh();
    _scroller->JumpTo(0);
  }
}

// The cell marks its row as read in place, and the list hands a row to its fill only to read.
void UINewsPopUp::FillNewsCell(UINewsCell& cell, const NewsData& /*row*/, int index) {
  cell.SetData(_news.Rows().at(static_cast<size_t>(index)), this);
}

void UINewsPopUp::CompleteDownLoadBannerData() { ResetScroll(); }

void UINewsPopUp::CompleteDownLoadTexture(const std::string& url, TexturePtr texture) {
  if (_curToggleType != TOGGLE_TYPE::EVENT_TYPE) return;
  ShowBannerPicture(_events, url, texture);
}

}  // namespace Trovi
