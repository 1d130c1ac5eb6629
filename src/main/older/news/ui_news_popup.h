#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/texture.h"
#include "engine/ui/recycling_list.h"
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

// The older main screen's two tabs of news: the running events' banners, and the player's notifications.
class UINewsPopUp final : public UIPopupBase, public ListSource {
 public:
  enum class TOGGLE_TYPE { EVENT_TYPE, NEWS_TYPE, MAX_TYPE };
  static constexpr float kEventRowHeight = 310;
  static constexpr float kNewsRowHeight = 230;
  static constexpr uint8_t kNewsLimit = 20;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  void ClosePopup();

  void LoadHistoryData();
  void ChangeToggle(TOGGLE_TYPE type);
  void ResetScroll();
  void ChangeAlarmToggle(bool on);

  TOGGLE_TYPE CurrentToggle() const { return _curToggleType; }
  const std::vector<NewsData>& NotificationDataList() const { return _notificationDataList; }

 private:
  void OnDestroy() override;
  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  void CompleteLoadHistoryData(const API::GetNotificationListResponse& reply);
  void CompleteDownLoadBannerData();
  void CompleteDownLoadTexture(const std::string& url, TexturePtr texture);
  void ShowEmpty();

  std::array<Ref<Toggle>, 2> _newsToggles;
  Ref<Toggle> _alarmToggle;
  Ref<RecyclingList> _scroller;
  TOGGLE_TYPE _curToggleType = TOGGLE_TYPE::EVENT_TYPE;
  std::vector<NewsData> _notificationDataList;
  Subscription _whileShown;
};

}  // namespace Trovi
