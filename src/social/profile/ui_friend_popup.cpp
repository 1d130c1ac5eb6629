#include "social/profile/ui_friend_popup.h"

#include <cmath>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "social/invite/older/ui_invite_friend_popup.h"
#include "social/profile/friend_search_object.h"

namespace Trovi {
namespace {

const std::string kSearchCell = PathManager::UI_POPUP_PATH + "UIFriendPopUp/UIFriendSearchCell";
constexpr double kEndCheckSeconds = 0.1;

}  // namespace

// ---- The panels

FriendPopUpPanelBase::FriendPopUpPanelBase(Ref<SceneObject> panel, Ref<UIFriendPopUp> parent)
    : _myPanel(std::move(panel)), _parent(std::move(parent)) {
  _scroller = _myPanel->GetComponentInChildren<RecyclingList>();
}

void FriendPopUpPanelBase::Init() { InitCellView(); }

void FriendPopUpPanelBase::SetActivePanel(bool value) { _myPanel->SetActive(value); }

void FriendPopUpPanelBase::RefreshScroller() {
  if (_scroller) _scroller->Reload();
}

// The older invitation screen is shown with the tab and hidden with it.
void FriendInvitationPanel::SetActivePanel(bool value) {
  FriendPopUpPanelBase::SetActivePanel(value);
  if (const auto invitations = Quarno::UIInviteFriendPopup::GetInstance()) invitations->LaunchPanel(value);
}

void FriendSearchPanel::InitCellView() {
  _cellHeight = RecyclingList::TemplateSize(kSearchCell).y;
  const auto field = _myPanel->Child<InputField>("NicknameInputField");
  field->OnValueChanged.Add(this, [this](const std::string& text) { _prevText = text; });
  _myPanel->Child<Button>("NicknameSearch_Btn")->OnClick.Add(this, &FriendSearchPanel::RequestSearchFriend);
}

void FriendSearchPanel::SetActivePanel(bool value) {
  FriendPopUpPanelBase::SetActivePanel(value);
  _endCursorCo.Stop();
  if (!value) return;
  _endCursorCo = _parent->StartRoutine(EndCheck());
  _scroller->SetSource(this);
  RefreshScroller();
}

// A keyword other than the one of the list shown starts the list anew, from its first page.
void FriendSearchPanel::RequestSearchFriend() {
  if (_prevText != _searchedText) {
    _searchedText = _prevText;
    _userDataList.clear();
    _lastPageInfo.reset();
    RefreshScroller();
  }
  _endRequest = false;
  FillRetrieveUsers(_retrieve.RequestData(), _searchedText, _lastPageInfo);
  _retrieve.CompleteMsg = {this, &FriendSearchPanel::CompleteSearchFriend};
  _retrieve.Request();
}

void FriendSearchPanel::CompleteSearchFriend(const API::RetrieveUsersResponse& reply) {
  _lastPageInfo = reply.page_info;
  _userDataList.insert(_userDataList.end(), reply.users.begin(), reply.users.end());
  DownloadProfileImg();
  _scroller->ReloadKeepingPosition();
  _endRequest = true;
}

void FriendSearchPanel::DownloadProfileImg() {
  for (const API::UserSmallData& user : _userDataList) {
    _profileIconDic.Load(user.mb_profile_img_url, {this, &FriendSearchPanel::CompleteDownload});
  }
}

void FriendSearchPanel::CompleteDownload(const std::string& url, const TexturePtr& texture) {
  for (const auto& cell : _scroller->VisibleCells<UIFriendSearchCell>()) cell->SetProfileTexture(url, texture);
}

// Past the far edge of the first third of the rows, the next page, once, while the last reply had one.
Routine FriendSearchPanel::EndCheck() {
  while (true) {
    const double endPos = _scroller->EndOf(static_cast<int>(_userDataList.size() / 3));
    if (std::abs(_scroller->ScrollPosition()) >= endPos && _lastPageInfo && _lastPageInfo->NextPage() &&
        _lastPageInfo->end_cursor.mb_no != 0 && _endRequest) {
      RequestSearchFriend();
    }
    co_await Seconds(kEndCheckSeconds);
  }
}

// A row followed or unfollowed shows so again when it is bound after scrolling: with the reply's stale state it would
// offer to follow a member already followed.
void FriendSearchPanel::UpdateRecord(const API::UserSmallData& changed) {
  for (API::UserSmallData& user : _userDataList) {
    if (user.mb_no == changed.mb_no) user.is_following = changed.is_following;
  }
}

int FriendSearchPanel::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_userDataList.size()); }

float FriendSearchPanel::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellHeight; }

Ref<Component> FriendSearchPanel::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIFriendSearchCell>(kSearchCell);
  const API::UserSmallData& user = _userDataList.at(static_cast<size_t>(dataIndex));
  cell->SetData(user, {this, &FriendSearchPanel::UpdateRecord});
  // A recycled row would otherwise keep the picture of the member it showed before, and one bound after its picture
  // arrived would never get it.
  cell->SetProfileTexture(user.mb_profile_img_url, _profileIconDic.Get(user.mb_profile_img_url));
  return cell;
}

// ---- The popup

UIFriendPopUp::UIFriendPopUp() = default;
UIFriendPopUp::~UIFriendPopUp() = default;

void UIFriendPopUp::Init() {
  auto& search = _friendPopUpPanelArray[0] = std::make_unique<FriendSearchPanel>(Child("FriendSearch_Panel"), this);
  auto& invitation = _friendPopUpPanelArray[1] =
      std::make_unique<FriendInvitationPanel>(Child("FriendInvitation_Panel"), this);
  search->Init();
  invitation->Init();
  Child<Toggle>("FriendSearch_Toggle")->OnValueChanged.Add(this, [this](bool on) {
    ChangeToggle(FirendPanelType::Search, on);
  });
  Child<Toggle>("FriendInvitation_Toggle")->OnValueChanged.Add(this, [this](bool on) {
    ChangeToggle(FirendPanelType::Invitation, on);
  });
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIFriendPopUp::ClickBackButton);
}

void UIFriendPopUp::Start() {
  ChangeToggle(FirendPanelType::Invitation, true);
  Child<Toggle>("FriendInvitation_Toggle")->SetIsOnWithoutNotify(true);
}

void UIFriendPopUp::ChangeToggle(FirendPanelType type, bool value) {
  if (!value) return;
  const bool search = type == FirendPanelType::Search;
  _friendPopUpPanelArray[0]->SetActivePanel(search);
  _friendPopUpPanelArray[1]->SetActivePanel(!search);
}

FriendSearchPanel& UIFriendPopUp::SearchPanel() const {
  return static_cast<FriendSearchPanel&>(*_friendPopUpPanelArray[0]);
}

// Asking for the older invitation screen builds it, hidden, when there is none yet.
void UIFriendPopUp::ClickBackButton() {
  HidePopup<UIFriendPopUp>();
  if (const auto invitations = Quarno::UIInviteFriendPopup::GetInstance(); invitations && invitations->b_showFlag) {
    invitations->LaunchPanel(false);
  }
}

// ---- The search row

void UIFriendSearchCell::Awake() {
  UIBase::Awake();
  Child<Button>("Follow_Btn")->OnClick.Add(this, &UIFriendSearchCell::RequestFollow);
  Child<Button>("Unfollow_Btn")->OnClick.Add(this, &UIFriendSearchCell::RequestUnfollow);
}

// The picture comes only with SetProfileTexture.
void UIFriendSearchCell::SetData(const API::UserSmallData& user, RecordChanged changed) {
  _userData = user;
  _changed = std::move(changed);
  // A reply for the member the row showed before would otherwise swap this member's buttons and mark them followed.
  _follow.Cancel();
  _unfollow.Cancel();
  Child<Text>("NickName_Text")->SetPlainText(user.mb_nick);
  Child<Text>("Introduce_Text")->SetPlainText(user.mb_id);
  SetFollowNUnfollowButton();
}

void UIFriendSearchCell::SetFollowNUnfollowButton() {
  Child("Unfollow_Btn")->SetActive(_userData.IsFollowing());
  Child("Follow_Btn")->SetActive(!_userData.IsFollowing());
}

void UIFriendSearchCell::RequestFollow() {
  _follow.RequestData().mb_no = _userData.mb_no;
  _follow.CompleteMsg = {this, [this] { Followed(true); }};
  _follow.Request();
}

void UIFriendSearchCell::RequestUnfollow() {
  _unfollow.RequestData().mb_no = _userData.mb_no;
  _unfollow.CompleteMsg = {this, [this] { Followed(false); }};
  _unfollow.Request();
}

// The row's record keeps the new state, so that a row bound to it again shows it.
void UIFriendSearchCell::Followed(bool follow) {
  _userData.is_following = follow ? "true" : "false";
  SetFollowNUnfollowButton();
  _changed(_userData);
}

void UIFriendSearchCell::SetProfileTexture(const std::string& url, const TexturePtr& texture) {
  if (url == _userData.mb_profile_img_url) Child<RawImage>("Profile_Img")->SetTexture(texture);
}

}  // namespace Trovi
