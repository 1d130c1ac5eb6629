#include "social/profile/ui_follow_n_following_cell.h"

#include "core/player/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIFollowNFollowingCell::Awake() {
  UIBase::Awake();
  Object()->Require<Button>()->OnClick.Add(this, &UIFollowNFollowingCell::BackGroundClick);
  Child<Button>("Unfollow_Btn")->OnClick.Add(this, &UIFollowNFollowingCell::ClickUnfollowButton);
  Child<Button>("Follow_Btn")->OnClick.Add(this, &UIFollowNFollowingCell::ClickFollowButton);
}

// Another member's list shows who they follow, but only the player's own lists can change it.
void UIFollowNFollowingCell::SetData(const API::UserSmallData& followerData, const TexturePtr& texture,
                                     UIProfilePopUp::UserType userType, RecordChanged changed) {
  _userType = userType;
  _data = followerData;
  _changed = std::move(changed);
  // A follow still under way for the member this row showed before would swap the new member's buttons and be told
  // as theirs.
  _follow.Cancel();
  _unfollow.Cancel();
  Child<Text>("NickName_Text")->SetPlainText(_data.mb_nick);
  SetProfile(texture);
  const bool pressable = _userType != UIProfilePopUp::UserType::Other;
  Child<Button>("Follow_Btn")->SetInteractable(pressable);
  Child<Button>("Unfollow_Btn")->SetInteractable(pressable);
  ShowButtons();
}

void UIFollowNFollowingCell::SetProfile(const TexturePtr& texture) {
  Child<RawImage>("Profile_Img")->SetTexture(texture);
}

// The player's own row, in anyone's list, has neither button: a press would ask the server to make the player
// their own follower.
void UIFollowNFollowingCell::ShowButtons() {
  const bool mine = _data.mb_no == UIProfilePopUp::PlayerNumber();
  Child("Unfollow_Btn")->SetActive(!mine && _data.IsFollowing());
  Child("Follow_Btn")->SetActive(!mine && !_data.IsFollowing());
}

// The player's own row opens as another member's profile too.
void UIFollowNFollowingCell::BackGroundClick() {
  UIProfilePopUp::Open(_data.mb_no, UIProfilePopUp::UserType::Other, true);
}

void UIFollowNFollowingCell::ClickFollowButton() {
  _follow.RequestData().mb_no = _data.mb_no;
  _follow.CompleteMsg = {this, &UIFollowNFollowingCell::CompleteFollow};
  _follow.Request();
}

void UIFollowNFollowingCell::ClickUnfollowButton() {
  _unfollow.RequestData().mb_no = _data.mb_no;
  _unfollow.CompleteMsg = {this, &UIFollowNFollowingCell::CompleteUnfollow};
  _unfollow.Request();
}

void UIFollowNFollowingCell::CompleteFollow(const API::FollowUserResponse& /*response*/) { Completed(true); }

void UIFollowNFollowingCell::CompleteUnfollow(const API::UnFollowUserResponse& /*response*/) { Completed(false); }

void UIFollowNFollowingCell::Completed(bool follow) {
  _data.is_following = follow ? "true" : "false";
  ShowButtons();
  _changed(_data);
  if (const auto player = PlayerInfo::GetInstnace()) {
    const API::UserSmallData told{.mb_no = _data.mb_no,
                                  .mb_nick = _data.mb_nick,
                                  .mb_profile_img_url = _data.mb_profile_img_url,
                                  .is_following = _data.is_following};
    player->OnChangeFollowerStateCallBack(follow, told);
  }
}

}  // namespace Trovi
