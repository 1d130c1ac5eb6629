/*
 * Builds the pages with their toggles and moves between them. The toggles drive everything: a
 * change of one calls ChangePage, which reads that toggle's state and, when it is on, exits the
 * current page and enters the new one. Coupon and shop never become current this way; they open
 * something else and the toggles go back to the page shown. The page, toggle and icon arrays share
 * one index, the number of the PAGE_TYPE.
 */
#include "main/shell/ui_main_page_manager.h"

#include <utility>

#include "api/game_actions.h"
#include "api/mission.h"
#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/ui/toggle.h"
#include "main/badges/red_dot_manager.h"
#include "main/events/event_banner_manager.h"
#include "main/events/event_status_check_manager.h"
#include "main/home/ui_home_page.h"
#include "main/shell/ui_toggle_text_color_change.h"
#include "net/command/ping_check.h"
#include "platform/addresses.h"
#include "platform/analytics.h"
#include "platform/configuration.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"
#include "startup/announcements/ui_announcements_popup.h"
#include "wallet/vip/vip_check_manager.h"

namespace Trovi {
namespace {

using enum UIMainPageManager::PAGE_TYPE;

// In the order of PAGE_TYPE, whose number is the index. Entry 1 gives the template "QRBPay_Page"
// and the toggle "QRBPay_Toggle".
constexpr const char* _pageNameArray[] = {"Home", "QRBPay", "Coupon", "Shop"};

constexpr size_t IndexOf(PAGE_TYPE pageType) { return static_cast<size_t>(pageType); }

}  // namespace

// Kept per run and not in the manager, so a main scene loaded again in the same run finds it false
// and shows no advert.
bool& UIMainPageManager::FirstLoad() {
  struct Flag {
    bool first = true;
  };
  return PerRun<Flag>().first;
}

void UIMainPageManager::Awake() {
  MonoSingleton::Awake();
  PageParent = Child("PageParent");
  PageToggleGroup = Child("PageToggleGroup");
}

void UIMainPageManager::Start() {
  SoundCenter::GetInstance()->BGStopSound();
  EventBannerManager::Instance()->DownLoadBanner();
  for (size_t i = 0; i < _pageArray.size(); ++i) CreatePage(i);
  const Ref<Toggle> home = _toggleArray[IndexOf(HOME_PAGE_TYPE)];
  // Only now, with every page made and listening, is a toggle turned on: its change enters the
  // home page through ChangePage.
  home->SetIsOn(true);
  home->GetComponent<UIToggleTextColorChange>()->OnValueChagned(true);
  // Find, not Child: a toggle without its badge image leaves that badge unset, and the start goes on.
  _shopReddotImg = _toggleArray[IndexOf(SHOP_TYPE)]->Object()->Find(REDDOT_IMG);
  _couponReddotImg = _toggleArray[IndexOf(COUPON_TYPE)]->Object()->Find(REDDOT_IMG);

  RequestTokenRemainder();
  RequestCouponList();
  EventStatusCheckManager::Instance()->RequestStatus();
  RequestAllMissionStatus();
  for (const auto& page : _pageArray) page->Init();
  // Needs the two badges found above, since it updates them at once.
  FollowReddots();
  // Else a held-back VIP level-up effect would never play: the bar-based scene that plays it is never loaded.
  VipCheckManager::Instance()->Init();
  // Else the keep-alive would never run: the bar-based scene that starts it is never loaded.
  StartConfiguredKeepAlive();
  if (std::exchange(FirstLoad(), false)) ShowFirstAdvert();
}

Ref<SceneObject> UIMainPageManager::MakePage(const std::string& pageTemplate) const {
  return SceneObject::Instantiate(PathManager::UI_MAINPAGE_PREAFAB_PATH + pageTemplate, PageParent);
}

void UIMainPageManager::CreatePage(size_t index) {
  const std::string name = _pageNameArray[index];
  const auto page = MakePage(name + PAGE_PREFIX);
  _pageArray[index] = page->Require<MainScenePageBase>();
  page->SetActive(false);

  const auto toggle = PageToggleGroup->Child<Toggle>(name + TOGGLE_PREFIX);
  _toggleArray[index] = toggle;
  // Set before the listener is added, so that building a page does not call ChangePage.
  toggle->SetIsOn(false);
  toggle->OnValueChanged.Add(this, [this, index] { ChangePage(static_cast<PAGE_TYPE>(index)); });
  _activeIIconArray[index] = toggle->Child("ActiveIcon");
  _activeIIconArray[index]->SetActive(false);
}

void UIMainPageManager::FollowReddots() {
  // The callback reports later changes only, so the present state is fetched here first.
  UpdateReddotState();
  RedDotManager::Instance()->ChangeReddotStateCallback.Add(this, &UIMainPageManager::UpdateReddotState);
}

void UIMainPageManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  // The manager of the dots may be gone already at this point. If it is not, it must drop this
  // listener, or it would call a destroyed object.
  if (const auto dots = RedDotManager::Instance())
    dots->ChangeReddotStateCallback.Remove({this, &UIMainPageManager::UpdateReddotState});
}

void UIMainPageManager::UpdateReddotState() {
  if (_shopReddotImg) RedDotManager::Instance()->UpdateReddotObj(ReddotType::Shop, _shopReddotImg);
  if (_couponReddotImg) RedDotManager::Instance()->UpdateReddotObj(ReddotType::Coupon, _couponReddotImg);
}

void UIMainPageManager::ShowFirstAdvert() {
  ShowPopup<UIInterstitialADPopUp>(
      {.INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE::FIRST_TYPE, .ExitApplication = false});
}

// The toggles change in index order, so from home to QRB pay home goes off first, while on the way
// back home goes on first. Either order works, because a toggle going off only hides its icon; the
// old page is exited when the new one is entered.
void UIMainPageManager::ChangeToggle(PAGE_TYPE pageType) {
  const size_t chosen = IndexOf(pageType);
  // A page number past the pages would turn every toggle off.
  if (chosen >= _toggleArray.size()) return;
  for (size_t i = 0; i < _toggleArray.size(); ++i) {
    // A caller reached through the instance before the scene's first frame finds no toggles yet.
    if (const Ref<Toggle> toggle = _toggleArray[i]) toggle->SetIsOn(i == chosen);
  }
}

void UIMainPageManager::ChangePage(PAGE_TYPE pageType) {
  const size_t index = IndexOf(pageType);
  // A caller reached through the instance before the scene's first frame finds no toggles yet.
  if (!_toggleArray.at(index)) return;
  const bool isOn = _toggleArray[index]->IsOn();
  // Returns before CurPageType, the icon or the page changes. When these toggles go off, they fall
  // through and only hide their icon.
  if (isOn && (pageType == SHOP_TYPE || pageType == COUPON_TYPE)) return OpenInPlaceOf(pageType);

  _activeIIconArray[index]->SetActive(isOn);
  if (!isOn) return;
  // Null on the first entry, when there is no page to leave.
  if (const auto page = std::exchange(_curPage, nullptr)) page->Exit();
  CurPageType = pageType;
  _curPage = _pageArray[index];
  _curPage->Enter();
  LogContentSelection("Main Menu Change = " + std::string(EnumName(pageType)));
}

// CurPageType still names the page shown, so this turns the pressed toggle off again. With home
// shown, a press on shop leads to ChangeToggle(HOME_PAGE_TYPE), and then the announcements open
// over home.
void UIMainPageManager::OpenInPlaceOf(PAGE_TYPE pageType) {
  ChangeToggle(CurPageType);
  if (pageType == COUPON_TYPE) {
    OpenWebPage(Use<Configuration>().Link("community"));
    return;
  }
  LogContentSelection("공지사항");
  ShowPopup<UIAnnouncementsPopUp>();
}

// Enters the home page before choosing the tab, because entering brings it back to its reward tab.
// A number out of range still leads to the home page, without a choice of tab.
void UIMainPageManager::ChangeHomeSubState(int subType) {
  ChangeToggle(HOME_PAGE_TYPE);
  ChangePage(HOME_PAGE_TYPE);
  // A tab number past the home page's tabs would index beyond them.
  if (subType < 0 || subType >= static_cast<int>(SUB_TYPE::MAX_TYPE)) return;
  const auto home = _pageArray[IndexOf(HOME_PAGE_TYPE)]->GetComponent<UIHomePage>();
  home->ChangeSubToggle(static_cast<SUB_TYPE>(subType), true);
  home->ChangeSubState(static_cast<SUB_TYPE>(subType));
}

// Hides the parents only: the current page is neither exited nor entered, and CurPageType stays.
void UIMainPageManager::SetActive(bool active) {
  PageParent->SetActive(active);
  PageToggleGroup->SetActive(active);
}

void UIMainPageManager::RequestAllMissionStatus() { GetApi<API::GetAllMissionStatus>().Request(); }

}  // namespace Trovi
