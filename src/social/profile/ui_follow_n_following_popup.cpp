#include "social/profile/ui_follow_n_following_popup.h"

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "social/profile/ui_follow_n_following_cell.h"

namespace Trovi {
namespace {

const std::string kCell = PathManager::UI_POPUP_PATH + "UIFollowNFollowingCell/UIFollowNFollowingCell";
constexpr const char* kTitles[] = {"팔로워", "팔로잉"};

}  // namespace

Ref<UIFollowNFollowingPopUp> UIFollowNFollowingPopUp::Open(uint64_t idx, UIProfilePopUp::UserType userType,
                                                           int dataType) {
  UIFollowNFollwingPopUpParam& param = Param();
  param.Idx = idx;
  param.UserType = userType;
  param.DataType = dataType;
  return ShowPopup<UIFollowNFollowingPopUp>(param);
}

void UIFollowNFollowingPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIFollowNFollowingPopUp::BackClick);
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _cellHeight = RecyclingList::TemplateSize(kCell).y;
}

// A reuse while open asks for the list anew, with its new member and title.
void UIFollowNFollowingPopUp::Show(const UIFollowNFollwingPopUpParam& parameter) {
  UIPopupBase::Show();
  _idx = parameter.Idx;
  // Any type but the followers' is the followings' list, as its request is; a title looked up by a type past the two
  // would be read from beyond the table.
  _dataType = parameter.DataType == FOLLOWER_TYPE ? FOLLOWER_TYPE : FOLLOWING_TYPE;
  Child<Text>("Text")->SetPlainText(kTitles[_dataType]);
  _userType = parameter.UserType;
  // Listening lasts from the Show of a follower list to HIde, a reuse as a following list included; a follower list
  // shown again joins once.
  if (_dataType == FOLLOWER_TYPE) {
    _whileShown.End();
    if (const auto player = PlayerInfo::GetInstnace()) {
      _whileShown.Add(player->OnChangeFollowerStateCallBack, this, &UIFollowNFollowingPopUp::ChangeFollowerState);
    }
  }
  ReqeustList();
  Reload();
}

void UIFollowNFollowingPopUp::ReqeustList() {
  ReleaseTexture();
  _members.clear();
  Child("Empty_Text")->SetActive(false);
  Child<Text>("Count_Text")->SetPlainText("갱신중..");
  // A reply still due for the list asked before would add its members to this one.
  _followers.Cancel();
  _followings.Cancel();
  if (_dataType != FOLLOWER_TYPE) {
    _followings.RequestData().mb_no = _idx;
    _followings.CompleteMsg = {this, &UIFollowNFollowingPopUp::CompleteUsersFollowings};
    _followings.Request();
  } else {
    _followers.RequestData().mb_no = _idx;
    _followers.CompleteMsg = {this, &UIFollowNFollowingPopUp::CompleteUsersFollowers};
    _followers.Request();
  }
}

void UIFollowNFollowingPopUp::CompleteUsersFollowers(const API::UsersFollowersResponse& response) {
  Complete(response.followers);
}

void UIFollowNFollowingPopUp::CompleteUsersFollowings(const API::UsersFollowingsResponse& response) {
  Complete(response.followings);
}

void UIFollowNFollowingPopUp::Complete(const std::vector<API::UserSmallData>& members) {
  _members.insert(_members.end(), members.begin(), members.end());
  for (const API::UserSmallData& member : _members) LoadPicture(member.mb_profile_img_url);
  InitListData();
  Reload();
}

void UIFollowNFollowingPopUp::InitListData() {
  Child("Empty_Text")->SetActive(_members.empty());
  Child<Text>("Count_Text")->SetPlainText(std::to_string(_members.size()) + " 명");
}

void UIFollowNFollowingPopUp::LoadPicture(const std::string& url) {
  _pictures.Load(url, {this, &UIFollowNFollowingPopUp::DownloadComplete});
}

void UIFollowNFollowingPopUp::DownloadComplete(const std::string& url, const TexturePtr& texture) {
  for (const auto& cell : _scroller->VisibleCells<UIFollowNFollowingCell>()) {
    if (cell->URL() == url) cell->SetProfile(texture);
  }
}

void UIFollowNFollowingPopUp::ReleaseTexture() { _pictures.Clear(); }

// The rows and the count stay as the reply had them; only the newly followed member's picture is fetched.
void UIFollowNFollowingPopUp::ChangeFollowerState(bool follower, const API::UserSmallData& data) {
  if (follower) LoadPicture(data.mb_profile_img_url);
}

// A row followed or unfollowed shows so again when it is bound after scrolling: with the reply's stale state it
// would offer to follow a member already followed, send that follow twice, and an open own profile would count the
// one member twice.
void UIFollowNFollowingPopUp::UpdateMember(const API::UserSmallData& changed) {
  for (API::UserSmallData& member : _members) {
    if (member.mb_no == changed.mb_no) member.is_following = changed.is_following;
  }
}

void UIFollowNFollowingPopUp::Reload() {
  _scroller->Reload();
  _scroller->JumpTo(0);
}

void UIFollowNFollowingPopUp::BackClick() { HidePopup<UIFollowNFollowingPopUp>(); }

void UIFollowNFollowingPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
}

int UIFollowNFollowingPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_members.size()); }

float UIFollowNFollowingPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellHeight; }

Ref<Component> UIFollowNFollowingPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIFollowNFollowingCell>(kCell);
  const API::UserSmallData& member = _members.at(static_cast<size_t>(dataIndex));
  cell->SetData(member, Picture(member.mb_profile_img_url), _userType, {this, &UIFollowNFollowingPopUp::UpdateMember});
  return cell;
}

}  // namespace Trovi
