/*
 * Runs the signed-in member's page: its buttons, its four video tabs and what surrounds it while
 * it is open. LaunchPanel(true) goes through SetStage, which puts the header back, shows the
 * current tab and refreshes the profile, and then hides the main page's toggles;
 * LaunchPanel(false) brings them back. A tab picked by the user arrives from the tab group through
 * OnSelectBottomTabMenu, while code calls ChangeVideoListType directly. Both paths meet in
 * e_curVideoListTabType, which outlives a hide, so the page reopens on the tab it was left on.
 */
#include "social/pages/ui_my_page_popup.h"

#include "api/game_actions.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/spread_page_data.h"
#include "main/battery/battery_manager.h"
#include "main/shell/ui_main_page_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/pages/friend_search_popup.h"
#include "social/pages/my_page_blocks.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/quarno_tab_group.h"
#include "social/pages/ui_more_menu_panel.h"
#include "social/pages/ui_popup_video_list.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_profile_image_popup.h"
#include "social/profile/ui_profile_popup.h"
#include "startup/profile/ui_my_profile_popup.h"
#include "startup/settings/ui_configuration_popup.h"
#include "wallet/staking/ui_staking_main_popup.h"

namespace Trovi {
namespace {

// Does nothing in a scene without the main page manager or its toggle group.
void ShowPageToggles(bool shown) {
  if (const auto shell = UIMainPageManager::Instance(); shell && shell->PageToggleGroup) {
    shell->PageToggleGroup->SetActive(shown);
  }
}

// The main scene's page parent, or beside the feed page where there is no main scene.
Ref<SceneObject> MyPageParent() {
  if (const auto shell = UIMainPageManager::Instance(); shell && shell->PageParent) return shell->PageParent;
  return Quarno::MainPageLayer();
}

}  // namespace

Ref<UIMyPagePopup> UIMyPagePopup::GetInstance() {
  return Quarno::BuildOlderPage<UIMyPagePopup>("UIMyInfoPopup", "obj_uiMyInfoPopup", [](UIMyPagePopup& page) {
    page.e_popupProp = POPUP_PROP::IN_MAIN_CANVAS;
    page.canvas = page.GetComponent<Canvas>();
    Quarno::PlaceOlderPage(*page.Object(), MyPageParent());
  });
}

// Asks for the existing page rather than GetInstance, so the question alone never builds one.
bool UIMyPagePopup::IsActive() {
  const auto page = Existing();
  return page && page->Object()->ActiveSelf();
}

Ref<UIMyPagePopup> OpenMyPage() {
  const auto page = UIMyPagePopup::GetInstance();
  if (page) page->LaunchPanel(true);
  return page;
}

void OpenLPUsageHistory() { ShowPopup<UILPUsageHistoryPopUp>(); }

void ChargeBattery() {
  if (const auto batteries = BatteryManager::Instance()) batteries->BuyBattery();
}

// The template must hold "uiMyProfile" and "bottomTabGroup", which are used here without a check.
// The camera button, the red dot and the bound buttons may be absent.
void UIMyPagePopup::Init() {
  tabs.Find(*Object());
  bottomCameraBtn = Object()->Find<BottomCameraBtn>("btn_gotoRecordScene");
  bottomTabGroup = Object()->Find<QuarnoTabGroup>("bottomTabGroup");
  _couponInventoryReddotImg = Object()->Find<Image>("_couponInventoryReddotImg");
  // Its class name is the main scene badge's too, so the template cannot name it.
  uiMyProfile = Child("uiMyProfile")->AddComponent<Quarno::UIMyProfile>();

  const auto bind = [this](std::string_view name, auto handler) {
    if (const auto button = Object()->Find<Button>(name)) button->OnClick.Add(this, handler);
  };
  bind("btn_close", [this] { LaunchPanel(false); });
  bind("btn_moreMenu", [] { UIMoreMenuPanel::GetInstance()->LaunchPanel(true); });
  bind("btn_setting", [] { ShowPopup<UIConfigurationPopUp>(); });
  bind("btn_following", [this] { OpenFollowList(true); });
  bind("btn_follower", [this] { OpenFollowList(false); });
  bind("btn_gotoWallet", [this] { LaunchPanel(false); });
  bind("btn_gotoUseLPHistory", OpenLPUsageHistory);
  bind("btn_chargeBatter", ChargeBattery);
  bind("btn_profile", [] { UIProfileImagePopUp::Open(PlayerInfo::GetInstnace()->_s_profileImageUrl()); });
  bind("btn_editProfile", [] { ShowPopup<UIMyProfilePopUp>(); });
  bind("btn_findFriend", [] { OpenFriendSearch(); });
  bind(STAKING_BTN, [] { ShowPopup<UIStakingMainPopUp>(); });
  bind(COMMUNITY_BTN, [] { OpenWebPage(Use<Configuration>().Link("community")); });
  bottomTabGroup->onSelectMenuCB.Add(this, &UIMyPagePopup::OnSelectBottomTabMenu);
  // The dot follows the coupon list as it stands when Init runs: shown for one coupon or more,
  // hidden for none.
  if (_couponInventoryReddotImg) {
    _couponInventoryReddotImg->Object()->SetActive(!SharedGame().MyInventoryCouponList.empty());
  }
}

void UIMyPagePopup::OpenFollowList(bool following) {
  const std::string& me = PlayerInfo::GetInstnace()->_s_no();
  // std::stoull throws on an empty string, so a player without a number opens no list.
  if (me.empty()) return;
  UIFollowNFollowingPopUp::Open(
      std::stoull(me), UIProfilePopUp::UserType::MySelf,
      following ? UIFollowNFollowingPopUp::FOLLOWING_TYPE : UIFollowNFollowingPopUp::FOLLOWER_TYPE);
}

void UIMyPagePopup::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  if (!b_show) {
    ShowPageToggles(true);
    return;
  }
  // The stage is set after the base has shown the page and before it is raised. Hiding returned
  // above, so it neither reloads the tab nor touches the sound.
  SetStage();
  RaiseInPopupLayer();
  if (const auto sound = SoundCenter::GetInstance()) sound->BGStopSound();
  ShowPageToggles(false);
}

void UIMyPagePopup::SetStage() {
  if (tabs.Container()) tabs.Container()->RepositionInit();
  if (bottomCameraBtn) bottomCameraBtn->ShowCameraBtn("");
  SpreadPageDataManager::AssignHashtag("");
  // INIT stands only until the first show, which turns it into MY. Later shows pass the remembered
  // tab again, so its list is shown anew.
  ChangeVideoListType(e_curVideoListTabType == VIDEO_LIST_TAB_TYPE::INIT ? VIDEO_LIST_TAB_TYPE::MY
                                                                         : e_curVideoListTabType);
  uiMyProfile->SetStage();
}

bool UIMyPagePopup::ClosePopupPanelFromPopupListManager(bool) {
  // A page already hidden is left alone, because a second LaunchPanel(false) would switch the page
  // toggles back on under whatever hid them since.
  if (Object()->ActiveSelf()) LaunchPanel(false);
  return true;
}

void UIMyPagePopup::ChangeVideoListType(VIDEO_LIST_TAB_TYPE type) {
  // Stored before Show is asked, so CurrentTab gives the new type even when Show answers false and
  // the tab group is left as it was.
  e_curVideoListTabType = type;
  if (!tabs.Show(type)) return;
  // The tab group itself picked the other tabs.
  if (type == VIDEO_LIST_TAB_TYPE::MY) bottomTabGroup->SelectToggle(0);
}

// Tab indexes start at 0 and the list types one higher, so index 0 becomes type 1 and index 3
// becomes type 4. An index outside 0 to 3 changes nothing. The order of the toggles in the
// template therefore has to match the order of the enum.
void UIMyPagePopup::OnSelectBottomTabMenu(int index) {
  Log::Debug(Format("OnSelectBottomTabMenu :{0}", index));
  if (index >= 0 && index <= 3) ChangeVideoListType(static_cast<VIDEO_LIST_TAB_TYPE>(index + 1));
}

// Closing the maker without an upload leaves everything as it was. After an upload the pages that
// may lie over this one are closed first, and then the member's own list is reloaded, whichever
// tab is current.
void UIMyPagePopup::AfterRecordLaunchPanel(bool afterUpload) {
  if (!afterUpload) return;
  if (UIFriendInfoPopup::IsActive()) UIFriendInfoPopup::GetInstance()->LaunchPanel(false);
  // IsActive comes first because GetInstance would build the video list merely to close it.
  if (UIPopupVideoList::IsActive()) UIPopupVideoList::GetInstance()->ClosePanel();
  tabs.list_my->ResetLoadData();
  if (bottomCameraBtn) bottomCameraBtn->UpdateTooltipState();
}

}  // namespace Trovi
