#pragma once

#include <string>

#include "api/social.h"
#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "net/command/call.h"
#include "social/profile/ui_profile_popup.h"

namespace Trovi {

// A member of a follow list: picture, nickname and a follow or unfollow button; a press opens the member's profile.
class UIFollowNFollowingCell final : public UIBase {
 public:
  using RecordChanged = Callback<void(const API::UserSmallData&)>;

  void Awake() override;
  // `changed` hears the row's member record after a follow or unfollow, so that the owner's list keeps it.
  void SetData(const API::UserSmallData& followerData, const TexturePtr& texture, UIProfilePopUp::UserType userType,
               RecordChanged changed = nullptr);
  void SetProfile(const TexturePtr& texture);
  const std::string& URL() const { return _data.mb_profile_img_url; }
  const API::UserSmallData& Data() const { return _data; }

 private:
  void BackGroundClick();
  void ClickFollowButton();
  void CompleteFollow(const API::FollowUserResponse& response);
  void ClickUnfollowButton();
  void CompleteUnfollow(const API::UnFollowUserResponse& response);
  void Completed(bool follow);
  void ShowButtons();

  API::UserSmallData _data;
  UIProfilePopUp::UserType _userType = UIProfilePopUp::UserType::None;
  RecordChanged _changed;
  Call<API::FollowUser> _follow;
  Call<API::UnFollowUser> _unfollow;
};

}  // namespace Trovi
