#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/texture.h"
#include "main/events/ui_event_banner_cell.h"
#include "records/system.h"

namespace engine {
class Toggle;
}

namespace Trovi {

class UINewsPopUp;
using NewsData = API::GetNotificationListResponse::Data;

// One of the player's notifications, with a mark that the player ticks once it is read.
class UINewsCell final : public UIBase {
 public:
  static constexpr char READ_FLAG_YES[] = "Y";

  void SetData(NewsData& row, Ref<UINewsPopUp> popup);
  void ChangeReadToggle(bool on);

 private:
  void Awake() override;

  NewsData* _row = nullptr;  // a row of the popup's list, which outlives its cells
  Ref<UINewsPopUp> _popup;
  Ref<Toggle> _readToggle;
};

// The older main screen's two tabs of news in one list: the running events' banners, and the player's notifications.
class UINewsPopUp final : public UIPopupBase {
 public:
  enum class TOGGLE_TYPE { EVENT_TYPE, NEWS_TYPE, MAX_TYPE };
  static constexpr uint8_t kNewsLimit = 20;
  static constexpr float kEventRowHeight = 310;
  static constexpr float kNewsRowHeight = 230;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  void ClosePopup();

  void LoadHistoryData();
  void ChangeToggle(TOGGLE_TYPE type);
  void ResetScroll();
  void ChangeAlarmToggle(bool on);

  TOGGLE_TYPE CurrentToggle() const { return _curToggleType; }
  const std::vector<NewsData>& NotificationDataList() const { return _news.Rows(); }

 private:
  void OnDestroy() override;

  void CompleteLoadHistoryData(const API::GetNotificationListResponse& reply);
  void FillNewsCell(UINewsCell& cell, const NewsData& row, int index);
  void CompleteDownLoadBannerData();
  void CompleteDownLoadTexture(const std::string& url, TexturePtr texture);

  std::array<Ref<Toggle>, 2> _newsToggles;
  Ref<Toggle> _alarmToggle;
  TOGGLE_TYPE _curToggleType = TOGGLE_TYPE::EVENT_TYPE;
  Ref<RecyclingList> _scroller;
  // Each tab's rows; the one of the tab shown feeds the list.
  ListRows<EventBannerManager::BannerData, UIEventBannerCell> _events;
  // Rows that arrive are kept here and shown at the list's next reload; a cell marks its row as read in place.
  ListRows<NewsData, UINewsCell> _news;
  Subscription _whileShown;
};

}  // namespace Trovi
