/*
 * Fills a member's profile from the stored player data and the server's reply, and keeps its
 * follow counts in step. Show takes over the shared parameter, requests the profile and picks the
 * uploaded tab; CompleteUsersProfile writes the reply and passes the counts to the info rows
 * through ChangeFollowCountCallback. A follow or unfollow goes out through PlayerInfo's event once
 * the server has accepted it, and an open own profile hears that event and moves its following
 * count. The two panels made in Init hold the video tabs.
 */
#include "social/profile/ui_profile_popup.h"

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/battery/battery_manager.h"
#include "main/shell/ui_main_page_manager.h"
#include "net/images/url_picture.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "social/invite/ui_invite_friend_popup.h"
#include "social/profile/profile_scroller_panel.h"
#include "social/profile/ui_profile_image_popup.h"
#include "startup/profile/ui_my_profile_popup.h"
#include "startup/settings/ui_configuration_popup.h"

namespace Trovi {
namespace {

// "#,###" writes nothing for 0: an empty balance shows an empty count.
std::string Grouped(uint64_t value) { return ToString(value, "#,###"); }

// The token balance comes as a decimal text ("1250.5"); its whole part is shown, so never more than is held.
uint64_t WholeTokens(std::string_view balance) {
  // A text that is no number counts as 0. The test for at least 1 also keeps negative values and
  // NaN away from the cast, whose result would be undefined: "-3" and "0.7" both give 0.
  const double value = ParseDouble(balance).value_or(0);
  return value >= 1 ? static_cast<uint64_t>(value) : 0;
}

}  // namespace

Ref<UIProfilePopUp> UIProfilePopUp::Open(uint64_t userNumber, UserType userType, bool overlap) {
  UIProfilePopUpParam& param = Param();
  param.UserNumber = userNumber;
  param.UserType = userType;
  return ShowPopup<UIProfilePopUp>(param, overlap);
}

uint64_t UIProfilePopUp::PlayerNumber() {
  const auto player = PlayerInfo::GetInstnace();
  // 0 stands for a missing player as well as for a number that cannot be read.
  return player ? ParseInt<uint64_t>(player->_s_no()).value_or(0) : 0;
}

// Constructor and destructor are defined here because the header just forward-declares
// ProfileScrollerPanelBase, and destroying the panels' unique_ptr needs the complete type.
UIProfilePopUp::UIProfilePopUp() = default;
UIProfilePopUp::~UIProfilePopUp() = default;

void UIProfilePopUp::Init() {
  Child<Button>("Follow_Btn")->OnClick.Add(this, &UIProfilePopUp::ClickFollowButton);
  Child<Button>("Unfollow_Btn")->OnClick.Add(this, &UIProfilePopUp::ClickUnfollowButton);
  Child<Button>("Profile_Btn")->OnClick.Add(this, &UIProfilePopUp::OnClickProfileBtn);
  Child<Button>("ProfileEdit_Btn")->OnClick.Add([] { ShowPopup<UIMyProfilePopUp>(); });
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIProfilePopUp::Close);
  Child<Button>("Setting_Btn")->OnClick.Add([] { ShowPopup<UIConfigurationPopUp>(); });
  Child<Button>("Community_Btn")->OnClick.Add([] { OpenWebPage(Use<Configuration>().Link("community")); });
  Child<Button>("Qrb_Btn")->OnClick.Add(this, &UIProfilePopUp::ClickQrbButton);
  Child<Button>("Tp_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("Battery_Btn")->OnClick.Add([] {
    if (const auto batteries = BatteryManager::Instance()) batteries->ShowBatteryBuyNotice();
  });
  Child<Button>("Invite_Btn")->OnClick.Add([] { ShowPopup<UIInviteFriendPopUp>(); });

  if (const auto player = PlayerInfo::GetInstnace()) {
    // Added once in Init and not ended by HIde, unlike _whileShown, which Show renews and HIde
    // ends.
    _whileAlive.Add(player->ChangeValueCallBack, this, &UIProfilePopUp::UpdatePlayerInfo);
  }
  // The positions must match VideoScrollerType, Uploaded 0 and Like 1, because Panel uses the enum
  // value as the index.
  _panels[0] = std::make_unique<UploadedVideoPanel>(Child("UploadedVideo_Panel"), this);
  _panels[1] = std::make_unique<LikeVideoPanel>(Child("LikeVideo_Panel"), this);
  const std::string& host = GlobalConfig::GetInstance()->VideoURL;
  // Cuts the last character, so "media/" becomes "media"; the video cells put a thumbnail's path
  // straight after this prefix. An empty address stays empty.
  _contentsURLPrefix = host.empty() ? host : host.substr(0, host.size() - 1);
}

void UIProfilePopUp::Show(const UIProfilePopUpParam& parameter) {
  UIPopupBase::Show();
  _userNumber = parameter.UserNumber;
  _userType = parameter.UserType;
  // Ends what an earlier showing subscribed to; a second subscription would count each follow
  // twice.
  _whileShown.End();
  const bool mine = _userType == UserType::MySelf;
  Child("MyCount_Panel")->SetActive(mine);
  if (mine) {
    if (const auto player = PlayerInfo::GetInstnace()) {
      _whileShown.Add(player->OnChangeFollowerStateCallBack, this, &UIProfilePopUp::ChangeFollowerState);
    }
  }
  // Reads _userType, so it must follow the assignments above. On the own profile it puts up the
  // stored name and picture until the reply replaces them.
  UpdatePlayerInfo();
  InitProfilePanelButton();
  RequestUserProfile(_userNumber);
  ChangeToggle(VideoScrollerType::Uploaded, true);
}

// The balances sit in the panel that only the own profile shows.
void UIProfilePopUp::UpdatePlayerInfo() {
  const auto player = PlayerInfo::GetInstnace();
  if (!player) return;
  // PlayerInfo's change event also arrives while another member's profile is open, whose name and
  // picture must not be replaced by the player's.
  if (_userType == UserType::MySelf) {
    SetUserProfileIcon(player->_s_profileImageUrl());
    Child<Text>("NickName_Text")->SetPlainText(player->_s_userName());
  }
  Child<Text>("Qrb_Text")->SetPlainText(Grouped(WholeTokens(player->GetTokenCount(PlayerInfo::QRB_SYMBOL))));
  const auto batteries = BatteryManager::Instance();
  // Without a battery manager the text is "X 0".
  Child<Text>("Battery_Text")->SetPlainText("X " + std::to_string(batteries ? batteries->Data().battery_quantity : 0));
  Child<Text>("Tp_Text")->SetPlainText(Grouped(player->_i_haveLeafletPoint()));
}

void UIProfilePopUp::InitProfilePanelButton() {
  Child("ProfileEdit_Btn")->SetActive(_userType == UserType::MySelf);
  // Both buttons go, whatever an earlier showing left; the reply decides which one returns, and
  // the own profile gets neither.
  Child("Follow_Btn")->SetActive(false);
  Child("Unfollow_Btn")->SetActive(false);
}

void UIProfilePopUp::RequestUserProfile(uint64_t userNumber) {
  _profile.RequestData().mb_no = userNumber;
  _profile.CompleteMsg = {this, &UIProfilePopUp::CompleteUsersProfile};
  _profile.Request();
}

void UIProfilePopUp::CompleteUsersProfile(const API::UsersProfileResponse& response) {
  // Stored before the counts are announced: rows bound later read them from here, and
  // ChangeFollowerState counts on from them.
  _userProfileResponse = response;
  Child<Text>("NickName_Text")->SetPlainText(response.mb_nick);
  const bool mine = _userType == UserType::MySelf;
  Child("Id_Text")->SetActive(mine);
  if (mine) Child<Text>("Id_Text")->SetPlainText(PlayerInfo::GetInstnace()->_s_id());
  ChangeFollowCountCallback(response.mb_follower_cnt, response.mb_following_cnt);
  SetUserProfileIcon(response.mb_profile_img_url);
  // A value other than 1 counts as not following and brings up the follow button.
  SetFollowNUnfollowButton(response.is_following == 1);
}

void UIProfilePopUp::SetUserProfileIcon(const std::string& imageUrl) {
  Child<UrlPicture>("Profile_Img")->SetUrl(imageUrl);
}

void UIProfilePopUp::SetFollowNUnfollowButton(bool follow) {
  // Leaves both buttons hidden, as InitProfilePanelButton set them; nobody follows themselves.
  if (_userType == UserType::MySelf) return;
  Child("Unfollow_Btn")->SetActive(follow);
  Child("Follow_Btn")->SetActive(!follow);
}

void UIProfilePopUp::ClickFollowButton() {
  _follow.RequestData().mb_no = _userNumber;
  _follow.CompleteMsg = {this, [this] { CompleteFollow(true); }};
  _follow.Request();
}

void UIProfilePopUp::ClickUnfollowButton() {
  _unfollow.RequestData().mb_no = _userNumber;
  _unfollow.CompleteMsg = {this, [this] { CompleteFollow(false); }};
  _unfollow.Request();
}

// A refused follow or unfollow never arrives here: the buttons stay as they were and nobody is told.
void UIProfilePopUp::CompleteFollow(bool follow) {
  Child("Follow_Btn")->SetActive(!follow);
  Child("Unfollow_Btn")->SetActive(follow);
  TellFollowState(follow);
}

void UIProfilePopUp::TellFollowState(bool follow) {
  const auto player = PlayerInfo::GetInstnace();
  if (!player) return;
  // The state is the text "true" or "false" in this record, while the profile reply carries it as
  // a number.
  API::UserSmallData data{.mb_no = _userNumber, .is_following = follow ? "true" : "false"};
  // Without a stored profile the listeners get just the member's number and the follow state.
  if (_userProfileResponse) {
    data.mb_nick = _userProfileResponse->mb_nick;
    data.mb_profile_img_url = _userProfileResponse->mb_profile_img_url;
  }
  player->OnChangeFollowerStateCallBack(follow, data);
}

// Only the following count moves: the player follows or stops following someone else.
void UIProfilePopUp::ChangeFollowerState(bool follower, const API::UserSmallData& /*data*/) {
  if (!_userProfileResponse) return;
  // A reference, so the stored reply itself changes and a row bound later shows the same count: 12
  // becomes 13 after a follow. At 0 an unfollow changes nothing, since the unsigned count would
  // wrap round to a huge number.
  uint64_t& following = _userProfileResponse->mb_following_cnt;
  if (follower) {
    ++following;
  } else if (following > 0) {
    --following;
  }
  ChangeFollowCountCallback(_userProfileResponse->mb_follower_cnt, following);
}

void UIProfilePopUp::ChangeToggle(VideoScrollerType scrollerType, bool value) {
  // A switch reports going off as well as going on; the one going on chooses the tab.
  if (!value) return;
  _curVideoScrollerType = scrollerType;
  // Both panels are told at each change, so the one left behind is switched off together with the
  // new one coming on.
  _panels[0]->SetActivePanel(scrollerType == VideoScrollerType::Uploaded, _userType);
  _panels[1]->SetActivePanel(scrollerType == VideoScrollerType::Like, _userType);
}

void UIProfilePopUp::InitToggle(const Ref<Toggle>& uploadedVideoToggle, const Ref<Toggle>& likeVideoToggle) {
  uploadedVideoToggle->OnValueChanged.Add(this, [this](bool on) { ChangeToggle(VideoScrollerType::Uploaded, on); });
  likeVideoToggle->OnValueChanged.Add(this, [this](bool on) { ChangeToggle(VideoScrollerType::Like, on); });
}

ProfileScrollerPanelBase& UIProfilePopUp::Panel(VideoScrollerType type) const {
  // Max is a count, not a tab: at() throws std::out_of_range for it.
  return *_panels.at(static_cast<size_t>(type));
}

// A profile reply still under way falls on the floor once the popup has closed.
void UIProfilePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
  _profile.Cancel();
}

void UIProfilePopUp::OnClickProfileBtn() {
  // Before a profile has arrived there is no picture address, so the press does nothing.
  if (!_userProfileResponse) return;
  UIProfileImagePopUp::Open(_userProfileResponse->mb_profile_img_url);
}

void UIProfilePopUp::ClickQrbButton() {
  if (const auto manager = UIPopupManager::Instance()) manager->Hide(this, false);
  if (const auto pages = UIMainPageManager::Instance()) pages->ChangeHomeSubState(1);
}

}  // namespace Trovi
