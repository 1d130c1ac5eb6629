#include "feed/spread/ui_spread_page.h"

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/popup_list_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/ui_spread_page_recommend_heart.h"
#include "main/bar_scene/bottom_bars.h"
#include "main/bar_scene/collect_link.h"
#include "main/bar_scene/main_scene_manager.h"
#include "platform/addresses.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/invite/doors.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/pages/ui_popup_video_list.h"
#include "video_maker/shell/ui_make_video.h"
#include "wallet/page/ui_barcode_popup.h"

namespace Trovi {
namespace {

// What outlives the page object and the scene. The caches belong to the member who was signed in when they were
// saved: another member finds none, or a second member signed in within the run would get the first one's following
// feed back, and never the videos the first one had taken in.
struct PageState {
  Ref<UISpreadPage> instance;
  VIDEO_LIST_TAB_TYPE tab = VIDEO_LIST_TAB_TYPE::INIT;
  std::optional<VideoListCacheData> cache_follow;
  std::optional<VideoListCacheData> cache_recommend;
  std::string cacheMember;

  std::optional<VideoListCacheData>* Slot(VIDEO_LIST_TAB_TYPE of) {
    if (of == VIDEO_LIST_TAB_TYPE::FOLLOWING) return &cache_follow;
    if (of == VIDEO_LIST_TAB_TYPE::RECOMMEND) return &cache_recommend;
    return nullptr;
  }
  void ForgetAnotherMembers() {
    const std::string& member = PlayerInfo::GetInstnace()->_s_no();
    if (member == cacheMember) return;
    UISpreadPage::DropCaches();
    cacheMember = member;
  }
};

PageState& State() { return PerRun<PageState>(); }

}  // namespace

Ref<UISpreadPage> UISpreadPage::Instance() { return State().instance; }
VIDEO_LIST_TAB_TYPE& UISpreadPage::e_curVideoListTabType() { return State().tab; }

const VideoListCacheData* UISpreadPage::GetCacheListData(VIDEO_LIST_TAB_TYPE tab) {
  State().ForgetAnotherMembers();
  const auto* slot = State().Slot(tab);
  return slot && *slot ? &**slot : nullptr;
}

void UISpreadPage::SaveCache(VIDEO_LIST_TAB_TYPE tab, VideoListCacheData cache) {
  State().ForgetAnotherMembers();
  if (auto* slot = State().Slot(tab)) *slot = std::move(cache);
}

void UISpreadPage::DropCaches() {
  State().cache_follow.reset();
  State().cache_recommend.reset();
}

void UISpreadPage::Awake() {
  MainScenePageBase::Awake();
  State().instance = this;
  if (State().tab == VIDEO_LIST_TAB_TYPE::INIT) State().tab = VIDEO_LIST_TAB_TYPE::RECOMMEND;
  list_recommend = Child<UISpreadVideoList>("list_recommend");
  list_follow = Child<UISpreadVideoList>("list_follow");
  recommendHeart = Child<UISpreadPageRecommendHeart>("recommendHeart");
  topmenu = Child<UISpreadPageTopmenu>("Topmenu");
}

void UISpreadPage::Init() {
  if (std::exchange(b_initialised, true)) return;
  topmenu->onChangeMenuType.Add(this, &UISpreadPage::OnChangeTopmenu);
  topmenu->onOpenPopup.Add(this, &UISpreadPage::OnOpenPopupAtTopmenu);
  topmenu->onClosePopup.Add(this, &UISpreadPage::OnClosePopupAtTopmenu);
  for (const auto& list : {list_recommend, list_follow}) {
    list->cb_OnDoubleClickVideo.Add(this, &UISpreadPage::OnDoubleclickVideo);
  }
  _makers.Add(UIMakeVideo::OnLaunchPanel(), this, &UISpreadPage::OnMakerLaunchPanel);
}

void UISpreadPage::LaunchRecordPanel(int32_t makeVideoType) {
  BottomCameraBtn::OpenMaker(makeVideoType, SpreadPageDataManager::GetHashtag());
  MakeWayForMaker();
}

// A maker opened while the page shows, by its record button or a duet, covers it until it closes: the feed's video
// would otherwise play on, heard, behind the camera.
void UISpreadPage::OnMakerLaunchPanel(bool b_show, bool b_afterUpload) {
  if (b_show) {
    if (Object()->ActiveInHierarchy()) MakeWayForMaker();
    return;
  }
  if (!std::exchange(b_recordingFromHere, false)) return;
  CloseRecordPanel(b_afterUpload);
}

void UISpreadPage::MakeWayForMaker() {
  if (std::exchange(b_recordingFromHere, true)) return;
  PauseBothLists();
  Object()->SetActive(false);
  cb_LaunchRecordPanel();
}

void UISpreadPage::CloseRecordPanel(bool b_afterUpload) {
  const auto scene = MainSceneManager::Instance();
  if (scene && scene->curPageState() != MainSceneManager::PAGE_STATE::SprinkledPage) {
    scene->ChangeState(MainSceneManager::PAGE_STATE::SprinkledPage);
  } else {
    Enter();
  }
  StartRoutine(AfterRecord(b_afterUpload));
}

Routine UISpreadPage::AfterRecord(bool b_afterUpload) {
  co_await Seconds(0.2);
  PauseBothLists();
  if (const auto myPage = UIMyPagePopup::GetInstance()) myPage->AfterRecordLaunchPanel(b_afterUpload);
  if (const auto bar = SceneObject::FindAnywhere<BlackBottomBar>()) bar->UpdateCameraTooltipState();
  topmenu->ClickProfile();
  if (const auto myPage = UIMyPagePopup::GetInstance())
    myPage->ChangeVideoListType(UIMyPagePopup::VIDEO_LIST_TAB_TYPE::MY);
}

void UISpreadPage::PauseBothLists() {
  for (const auto& list : {list_recommend, list_follow}) list->PauseVideo(true);
}

void UISpreadPage::OnDestroy() {
  for (const auto& list : {list_recommend, list_follow}) {
    if (list) list->cb_OnDoubleClickVideo.RemoveAll(this);
  }
}

void UISpreadPage::Enter() {
  MainScenePageBase::Enter();
  Init();
  InitStage();
  if (const auto sound = SoundCenter::GetInstance()) sound->BGPauseSound(true);
  SetVisibleMap(false);
  PopupListManager::GetInstance()->PushList({this, &UISpreadPage::ClosePopupPanelFromPopupListManager});
}

void UISpreadPage::Exit() {
  MainScenePageBase::Exit();
  SetVisibleMap(true);
}

void UISpreadPage::InitStage() {
  const VIDEO_LIST_TAB_TYPE tab = State().tab;
  if (tab == VIDEO_LIST_TAB_TYPE::INIT) return;
  ShowTabLabels();
  ChangeVideoListType(tab, false);
}

void UISpreadPage::ShowTabLabels() {
  topmenu->ChangeMenuType(State().tab == VIDEO_LIST_TAB_TYPE::FOLLOWING
                              ? UISpreadPageTopmenu::ToggleType::Following_Type
                              : UISpreadPageTopmenu::ToggleType::Recommend_Type);
}

void UISpreadPage::ChangeVideoListType(VIDEO_LIST_TAB_TYPE tab, bool b_fromInit) {
  Log::Info(Format("ChangeVideoListType :{0} refreshForce:{1}", EnumName(tab), b_fromInit));
  State().tab = tab;
  // The lists take no camera: the engine's canvases turn a touch into a list's own points without one.
  if (tab == VIDEO_LIST_TAB_TYPE::FOLLOWING) {
    list_recommend->SetActive(false);
    list_follow->SetActive(true);
  } else if (tab == VIDEO_LIST_TAB_TYPE::RECOMMEND) {
    list_recommend->SetActive(true);
    list_follow->SetActive(false);
  }
}

void UISpreadPage::OnChangeTopmenu(Ref<Toggle> /*tab*/, UISpreadPageTopmenu::ToggleType toggleType) {
  if (toggleType == UISpreadPageTopmenu::ToggleType::Following_Type) {
    ChangeVideoListType(VIDEO_LIST_TAB_TYPE::FOLLOWING, false);
  } else if (toggleType == UISpreadPageTopmenu::ToggleType::Recommend_Type) {
    ChangeVideoListType(VIDEO_LIST_TAB_TYPE::RECOMMEND, false);
  }
}

// Either page covers the feed until it is hidden.
void UISpreadPage::OnOpenPopupAtTopmenu(UISpreadPageTopmenu::OPEN_POPUP_TYPE /*popupType*/) { PauseVideo(true); }

void UISpreadPage::OnClosePopupAtTopmenu() {
  if (Object()->ActiveInHierarchy()) PauseVideo(false);
}

Ref<UISpreadVideoList> UISpreadPage::List(VIDEO_LIST_TAB_TYPE tab) const {
  return tab == VIDEO_LIST_TAB_TYPE::FOLLOWING ? list_follow : list_recommend;
}

Ref<UISpreadVideoList> UISpreadPage::CurrentList() const { return List(State().tab); }

void UISpreadPage::PauseVideo(bool pause) {
  if (!Object()->ActiveSelf()) return;
  if (State().tab == VIDEO_LIST_TAB_TYPE::INIT) return;
  CurrentList()->PauseVideo(pause);
}

void UISpreadPage::DeleteVideo(int idx) {
  if (State().tab != VIDEO_LIST_TAB_TYPE::INIT) CurrentList()->DeleteVideo(idx);
}

void UISpreadPage::OnDoubleclickVideo(Ref<MediaPlayer>, Ref<SceneObject> pressed, Vector3 position) {
  recommendHeart->RecommendVideo(position, pressed);
}

// The key closes the page's entry and goes back to the collect page.
bool UISpreadPage::ClosePopupPanelFromPopupListManager(bool) {
  // The page's own entry, not the top one: the stack takes an entry off before calling it, so the top is by now the
  // panel beneath, which would be dropped while it stays open.
  PopupListManager::GetInstance()->PopList({this, &UISpreadPage::ClosePopupPanelFromPopupListManager}, false, true);
  const auto scene = MainSceneManager::Instance();
  if (scene && scene->curPageState() != MainSceneManager::PAGE_STATE::CollectPage) {
    scene->ChangeState(MainSceneManager::PAGE_STATE::CollectPage);
  }
  return true;
}

// The collect page's map goes off at once, and back on a moment later unless by then the video page or a screen of
// videos or members covers it again. The page's own object is inactive by then, so the main scene keeps the time.
void UISpreadPage::SetVisibleMap(bool visible) {
  if (!visible) return SetCollectMapVisible(false);
  const auto scene = MainSceneManager::Instance();
  if (!scene) return SetCollectMapVisible(true);
  scene->After(kMapReturnDelay, {scene.Get(), [] {
                                   if (!MapStaysHidden()) SetCollectMapVisible(true);
                                 }});
}

bool UISpreadPage::MapStaysHidden() {
  const auto scene = MainSceneManager::Instance();
  return (scene && scene->curPageState() == MainSceneManager::PAGE_STATE::SprinkledPage) ||
         UIPopupVideoList::IsActive() || UIMyPagePopup::IsActive() || UIFriendInfoPopup::IsActive();
}

// An address from the server opens only as a web page.
void UISpreadPage::ProcessEventBannerClick(const Json& banner) {
  const std::string link = banner["content_url"].AsString();
  const std::string deepLink = banner["deep_link"].AsString();
  const Json& tag = banner["tag"];
  const int tagId = banner.Has("tag") && !tag.IsArray() ? tag["id"].AsInt(-1) : -1;
  if (!deepLink.empty()) {
    if (deepLink == "invitation_page") return OpenInvitationPage();
    if (deepLink == "barcode_page") return UIBarcodePopUp::Open();
    if (const auto sound = SoundCenter::GetInstance()) sound->PlaySound("Sounds/Common/WarningSnd");
    return;
  }
  if (tagId != -1) {
    if (const auto hashtags = UIHashtagPage::GetInstance()) hashtags->LaunchDetailHashtagPage(tagId);
    return;
  }
  if (link.empty()) return Log::Info("링크 URL 이 없습니다 ! s_contentURL:" + link);
  OpenWebPage(link);
}

}  // namespace Trovi
