/*
 * Builds and runs another member's page, from opening it to following the member. Open stores the
 * member number and launches the panel; SetStage then picks the thumbnail tab and hands the number
 * to the profile block, which clears itself and requests the profile. Once the reply has been
 * shown, onLoadUserProfileInfo passes it on to the rankings block. The one page object is reused
 * for every member, so each opening has to replace what the last one left.
 */
#include "social/invite/friend_page/ui_friend_info_popup.h"

#include "core/overlay/message_box.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/spread_video_record.h"
#include "main/shell/ui_main_page_manager.h"
#include "net/data_module/data_module.h"
#include "net/images/quarno_image_loader.h"
#include "social/pages/my_page_blocks.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/quarno_tab_group.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_profile_image_popup.h"

namespace Trovi {
namespace {

constexpr char kNoIntroduction[] = "아직 자기 소개 없음";
constexpr char kUnreadableProfile[] = "유저 정보 로딩 중 오류가 발생했습니다!";
constexpr char kPartlyUnreadable[] = "프로필 일부 정보 로딩에 오류가 있습니다! 다시 시도해 주세요";

void ShowPageToggles(bool shown) {
  if (const auto shell = UIMainPageManager::Instance(); shell && shell->PageToggleGroup) {
    shell->PageToggleGroup->SetActive(shown);
  }
}

// For the keys a profile must have: the exception ends ShowProfile, and OnLoadUserProfile turns it
// into a message box. Keys that may be missing are read from the reply directly.
const Json& Field(const Json& reply, std::string_view key) {
  if (!reply.Has(key)) throw std::runtime_error(Format("the profile has no {0}", key));
  return reply[key];
}

}  // namespace

Ref<UIFriendInfoPopup> UIFriendInfoPopup::GetInstance() {
  return Quarno::BuildOlderPage<UIFriendInfoPopup>(
      "UIFriendInfoPopup", "obj_uiFriendInfoPopup", [](UIFriendInfoPopup& page) {
        page.e_popupProp = POPUP_PROP::IN_MAIN_CANVAS;
        page.canvas = page.GetComponent<Canvas>();
        const auto shell = UIMainPageManager::Instance();
        // Without a shell, or with a shell that has no PageParent, the page goes to the main page
        // layer.
        Quarno::PlaceOlderPage(*page.Object(),
                               shell && shell->PageParent ? shell->PageParent : Quarno::MainPageLayer());
      });
}

bool UIFriendInfoPopup::IsActive() {
  // A page that does not exist counts as inactive; GetInstance is not used for this question, as
  // its job is to build the page.
  const auto page = Quarno::ExistingOlderPage<UIFriendInfoPopup>();
  return page && page->Object()->ActiveSelf();
}

Ref<UIFriendInfoPopup> UIFriendInfoPopup::Open(const std::string& mbNo) {
  const auto page = GetInstance();
  if (!page) return nullptr;
  // The number must be set before the launch, because SetStage loads the profile for s_mbNo.
  page->DataProvider_mbNo(mbNo);
  page->LaunchPanel(true);
  return page;
}

void UIFriendInfoPopup::Init() {
  tabs.Find(*Object());
  bottomTabGroup = Object()->Find<QuarnoTabGroup>("bottomTabGroup");
  bottomCameraBtn = Object()->Find<BottomCameraBtn>("cameraBtn");
  uiFriendProfile = Object()->Find<UIFriendProfile>("uiFriendProfile");
  const auto bind = [this](std::string_view name, auto handler) {
    // A button that the template lacks is skipped. The tab group and the profile block have no
    // such check where they are used, so the template must contain them.
    if (const auto button = Object()->Find<Button>(name)) button->OnClick.Add(this, handler);
  };
  bind("btn_close", [this] { LaunchPanel(false); });
  bind("btn_following", [this] { OpenFollowList(UIFollowNFollowingPopUp::FOLLOWING_TYPE); });
  bind("btn_follower", [this] { OpenFollowList(UIFollowNFollowingPopUp::FOLLOWER_TYPE); });
  bind("btn_gotoUseLPHistory", OpenLPUsageHistory);
  bind("btn_chargeBatter", ChargeBattery);
  bottomTabGroup->onSelectMenuCB.Add(this, &UIFriendInfoPopup::OnSelectBottomTabMenu);
}

// A member number that is not a number opens no list.
void UIFriendInfoPopup::OpenFollowList(int dataType) {
  const std::optional<uint64_t> idx = ParseInt<uint64_t>(s_mbNo);
  if (!idx) return;
  UIFollowNFollowingPopUp::Open(*idx, UIProfilePopUp::UserType::Other, dataType);
}

void UIFriendInfoPopup::DataProvider_mbNo(const std::string& mbNo) {
  s_mbNo = mbNo;
  for (const auto& list : tabs.All()) list->DataProvider_mbNo(mbNo);
}

// Showing sets up the content, then moves the page last among its siblings, stops the background
// sound and hides the main page's toggles. Hiding only brings the toggles back.
void UIFriendInfoPopup::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  if (!b_show) {
    // Over my page, the main page's toggles stay hidden.
    if (!UIMyPagePopup::IsActive()) ShowPageToggles(true);
    return;
  }
  SetStage();
  Object()->SetAsLastSibling();
  if (const auto sound = SoundCenter::GetInstance()) sound->BGStopSound();
  ShowPageToggles(false);
}

void UIFriendInfoPopup::SetStage() {
  if (tabs.Container()) tabs.Container()->RepositionInit();
  if (bottomCameraBtn) bottomCameraBtn->ShowCameraBtn("");
  SpreadPageDataManager::AssignHashtag("");
  // INIT holds only until a tab is first chosen. Later openings keep the tab used last, even for a
  // different member.
  ChangeVideoListType(e_curVideoListTabType == VIDEO_LIST_TAB_TYPE::INIT ? VIDEO_LIST_TAB_TYPE::MY
                                                                         : e_curVideoListTabType);
  // The profile's picture is its avatar, which this template never hides, so no picture is made visible here.
  uiFriendProfile->SetStage(s_mbNo);
}

// Answers true even when the page was already hidden, and treats the escape key like any other
// close.
bool UIFriendInfoPopup::ClosePopupPanelFromPopupListManager(bool) {
  if (Object()->ActiveSelf()) LaunchPanel(false);
  return true;
}

// A hidden list forgets its member number, so the chosen one is told it again just before it shows.
void UIFriendInfoPopup::ChangeVideoListType(VIDEO_LIST_TAB_TYPE type) {
  // Stored before Show is tried, so the type stays current even when Show returns false.
  e_curVideoListTabType = type;
  if (!tabs.Show(type, [this](UIMyPageThumbnailList& list) { list.DataProvider_mbNo(s_mbNo); })) return;
  if (type == VIDEO_LIST_TAB_TYPE::MY) bottomTabGroup->SelectToggle(0);
}

void UIFriendInfoPopup::OnSelectBottomTabMenu(int index) {
  Log::Debug(Format("OnSelectBottomTabMenu :{0}", index));
  // The tab values start one above the toggle indexes: index 0 gives value 1 and index 3 gives
  // value 4. Other indexes are ignored.
  if (index >= 0 && index <= 3) ChangeVideoListType(static_cast<VIDEO_LIST_TAB_TYPE>(index + 1));
}

void UIFriendProfile::Awake() {
  imgLoader = Object()->Find<QuarnoImageLoader>("imgLoader");
  label_nick = Object()->Find<Text>("label_nick");
  label_id = Object()->Find<Text>("label_id");
  label_followerCnt = Object()->Find<Text>("label_followerCnt");
  label_followingCnt = Object()->Find<Text>("label_followingCnt");
  label_favoriteCnt = Object()->Find<Text>("label_favoriteCnt");
  label_profileDescription = Object()->Find<Text>("label_profileDescription");
  btn_follow = Object()->Find("btn_follow");
  const auto bind = [this](std::string_view name, auto handler) {
    if (const auto button = Object()->Find<Button>(name)) button->OnClick.Add(this, handler);
  };
  // The address is read at the press, not here, so the popup gets the picture of the member shown
  // at that time.
  bind("btn_profile", [this] { UIProfileImagePopUp::Open(imgLoader->_s_thumbnailURL()); });
  bind("btn_follow", [this] { ToggleFollow(); });
  bind("btn_listMsg", [] { ShowNotice("준비중입니다"); });
}

void UIFriendProfile::SetStage(const std::string& mbNo) {
  s_mbNo = mbNo;
  // The old member's texts and picture go before the request, so they are not seen under the new
  // member while the reply is on its way.
  for (const auto& label :
       {label_nick, label_id, label_followerCnt, label_followingCnt, label_favoriteCnt, label_profileDescription}) {
    label->SetPlainText("");
  }
  imgLoader->UpdateThumbnail(nullptr);
  LoadUserProfile();
}

void UIFriendProfile::LoadUserProfile() {
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::USER_PROFILE, {{"mb_no", s_mbNo}},
                                          {this, &UIFriendProfile::OnLoadUserProfile}, {.showLabel = true});
}

// A failed request is only logged and leaves the block blank, while a reply that cannot be read
// also brings up a message box. In both cases the listeners are not told.
void UIFriendProfile::OnLoadUserProfile(bool success, const Json& reply, const std::string& text) {
  if (!success) return Log::Info("::Exception UIMyInfoPopup>LoadUserProfile " + text);
  try {
    ShowProfile(reply);
  } catch (const std::exception& error) {
    Log::Info(std::string("::Exception UIMyProfile>LoadUserProfile :") + error.what());
    ShowMessageBox(kUnreadableProfile);
    return;
  }
  // Outside the try block, so an exception from a listener is not reported as an unreadable
  // profile. Listeners have to catch their own.
  onLoadUserProfileInfo(reply);
}

// Only the profile's own 1 means followed; member lists say "true" instead. The server tells nobody another member's
// login, so the id shows only when the reply has one.
void UIFriendProfile::ShowProfile(const Json& reply) {
  // The fields are filled one after another, and those before a missing key stay filled: without
  // "mb_like_cnt" the nickname, id, follower and following counts are shown, while the like count
  // and the introduction stay blank.
  label_nick->SetPlainText(Field(reply, "mb_nick").AsString());
  label_id->SetPlainText(reply["mb_id"].AsString());
  label_id->Object()->SetActive(reply.Has("mb_id"));
  // The format groups thousands: 1234567 becomes "1,234,567" and 0 stays "0".
  label_followerCnt->SetPlainText(Format("{0:#,0}", IntegerOf(Field(reply, "mb_follower_cnt"))));
  label_followingCnt->SetPlainText(Format("{0:#,0}", IntegerOf(Field(reply, "mb_following_cnt"))));
  label_favoriteCnt->SetPlainText(Format("{0:#,0}", IntegerOf(Field(reply, "mb_like_cnt"))));
  const std::string introduction = Field(reply, "mb_profile").AsString();
  label_profileDescription->SetPlainText(introduction.empty() ? kNoIntroduction : introduction);
  ProfileURL = reply["mb_profile_img_url"].AsString();
  imgLoader->StartLoadThumbnail(ProfileURL);
  // A reply without "is_following" counts as not followed.
  ChangeFollowedInfo(reply.Has("is_following") && reply["is_following"].AsString() == "1");
}

// The counts stay as they were, and the profile is not asked for again. The reply turns the state the request was sent
// from, not the state at the reply: a profile shown again meanwhile has set the state anew, and turning that round
// would show "팔로우" for a member the reply has just followed.
void UIFriendProfile::ToggleFollow() {
  const bool following = _b_followed;
  DataModule::GetInstance()->LoadData_new(following ? LOAD_DATA_API::UN_FOLLOW : LOAD_DATA_API::FOLLOW,
                                          {{"mb_no", s_mbNo}},
                                          {this,
                                           [this, following](bool success, const Json&, const std::string&) {
                                             // A failed request changes nothing, so the button
                                             // keeps its text and colour.
                                             if (success) ChangeFollowedInfo(!following);
                                           }},
                                          {.showLabel = true});
}

// Every call moves the button from the other state's colour to its own, whether or not the state changed.
void UIFriendProfile::ChangeFollowedInfo(bool followed) {
  _b_followed = followed;
  btn_follow->Set("text", followed ? kFollowing : kFollow);
  const Color follow = TemplateColor("c_followBtnColor");
  const Color following = TemplateColor("c_followingBtnColor");
  const Color from = followed ? follow : following;
  const Color to = followed ? following : follow;
  const Ref<SceneObject> button = btn_follow;
  // The kit's button paints its own fill and holds no image, so its fill is tweened the way TweenUGUIColor tweens an
  // image's colour.
  button->Set("fill", from.ToArgb());
  // The previous change may still be running when the button is pressed again; two tweens at once
  // would both write the fill.
  Tween::StopAll(this);
  Tween::Run(this, 0.5, {this, [button, from, to](float t) { button->Set("fill", Lerp(from, to, t).ToArgb()); }})
      .SetEase(Ease::InOutSine);
}

// White is the fallback when the template's property holds no readable colour.
Color UIFriendProfile::TemplateColor(std::string_view property) const {
  return Color::FromArgb(btn_follow->Get(property).AsString(), Color::White());
}

void UIFriendInfoPageMiddleMenu::Start() {
  label_basketHistoryInfo = Object()->Find<Text>("label_basketHistoryInfo");
  label_bossHistoryInfo = Object()->Find<Text>("label_bossHistoryInfo");
  // The page's Init must have found the profile block before this runs; otherwise nothing is
  // subscribed and this block hears no reply.
  if (const auto page = Quarno::ExistingOlderPage<UIFriendInfoPopup>(); page && page->uiFriendProfile) {
    page->uiFriendProfile->onLoadUserProfileInfo.Add(this, &UIFriendInfoPageMiddleMenu::OnLoadUserProfileInfo);
  }
}

void UIFriendInfoPageMiddleMenu::OnLoadUserProfileInfo(const Json& reply) {
  // Called from the profile block's event, after its own error handling, so the exception must be
  // caught here. The profile above stays shown and only the rankings are reported.
  try {
    ShowRankings(reply, label_basketHistoryInfo, label_bossHistoryInfo);
  } catch (const std::exception&) {
    ShowMessageBox(kPartlyUnreadable);
  }
}

}  // namespace Trovi
