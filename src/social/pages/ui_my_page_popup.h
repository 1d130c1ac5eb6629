#pragma once

#include "social/pages/older_page.h"
#include "social/pages/video_tabs.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quarno {
class UIMyProfile;
}

namespace Trovi {

class BottomCameraBtn;
class QuarnoListContainer;
class QuarnoTabGroup;
class UIMyPageThumbnailList;

// The signed-in member's own page: the profile, the rankings and balances, and four tabs of thumbnails (own videos,
// liked videos, video messages and event banners). Every show reloads the profile and starts the tab over.
class UIMyPagePopup final : public Quarno::UIPopupBase {
 public:
  using VIDEO_LIST_TAB_TYPE = VideoTabs::TYPE;
  static constexpr char STAKING_BTN[] = "btn_staking";
  static constexpr char COMMUNITY_BTN[] = "btn_community";

  static Ref<UIMyPagePopup> GetInstance();
  // The page if it was built; never builds it.
  static Ref<UIMyPagePopup> Existing() { return Quarno::ExistingOlderPage<UIMyPagePopup>(); }
  static bool IsActive();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  // Hides the page with all its steps, and always answers yes.
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey) override;
  void ChangeVideoListType(VIDEO_LIST_TAB_TYPE type);
  // After the video maker closed: with an upload, the member's own videos are asked for afresh.
  void AfterRecordLaunchPanel(bool afterUpload);

  VIDEO_LIST_TAB_TYPE CurrentTab() const { return e_curVideoListTabType; }
  Ref<UIMyPageThumbnailList> List(VIDEO_LIST_TAB_TYPE type) const { return tabs.List(type); }

  Ref<Quarno::UIMyProfile> uiMyProfile;

 private:
  void SetStage();
  void OnSelectBottomTabMenu(int index);
  void OpenFollowList(bool following);

  Ref<Image> _couponInventoryReddotImg;
  VideoTabs tabs;
  Ref<BottomCameraBtn> bottomCameraBtn;
  Ref<QuarnoTabGroup> bottomTabGroup;
  VIDEO_LIST_TAB_TYPE e_curVideoListTabType = VIDEO_LIST_TAB_TYPE::INIT;
};

// Opens my page from any of its doors; an opener that hears the close subscribes to OnHidePopup afterwards.
Ref<UIMyPagePopup> OpenMyPage();
// The player's LP history and battery purchase, which my page and another member's page both offer.
void OpenLPUsageHistory();
void ChargeBattery();

}  // namespace Trovi
