#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/social.h"
#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "net/command/call.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace Trovi {

class ProfileScrollerPanelBase;

// One member's profile: picture, nickname, follow counts and two video tabs. The player's own profile also shows the
// login id, the balances and the edit button; another member's shows follow or unfollow once the profile has arrived.
class UIProfilePopUp final : public UIPopupBase {
 public:
  enum class UserType { None, MySelf, Other };
  enum class VideoScrollerType { Uploaded, Like, Max };
  using ChangeFollowCount = Event<void(uint64_t follower, uint64_t following)>;

  static constexpr int MAX_VIDEO_CELL = 4;

  struct UIProfilePopUpParam : UIPopUpParameterBase {
    uint64_t UserNumber = 0;
    UIProfilePopUp::UserType UserType = UIProfilePopUp::UserType::None;
  };
  static UIProfilePopUpParam& Param() { return PerRun<UIProfilePopUpParam>(); }

  // Fills Param and shows the popup; `overlap` opens another over an open one.
  static Ref<UIProfilePopUp> Open(uint64_t userNumber, UserType userType, bool overlap);
  // The player's own number, or 0 before the member is loaded.
  static uint64_t PlayerNumber();

  UIProfilePopUp();
  ~UIProfilePopUp() override;

  void Init() override;
  void Show(const UIProfilePopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  void UpdatePlayerInfo();
  void ChangeToggle(VideoScrollerType scrollerType, bool value);
  void InitToggle(const Ref<Toggle>& uploadedVideoToggle, const Ref<Toggle>& likeVideoToggle);

  UserType ProfileUserType() const { return _userType; }
  uint64_t UserNumber() const { return _userNumber; }
  VideoScrollerType CurVideoScrollerType() const { return _curVideoScrollerType; }
  const std::string& ContentsURLPrefix() const { return _contentsURLPrefix; }
  const std::optional<API::UsersProfileResponse>& UserProfileResponse() const { return _userProfileResponse; }
  ProfileScrollerPanelBase& Panel(VideoScrollerType type) const;

  ChangeFollowCount ChangeFollowCountCallback;

 private:
  void InitProfilePanelButton();
  void RequestUserProfile(uint64_t userNumber);
  void CompleteUsersProfile(const API::UsersProfileResponse& response);
  void SetUserProfileIcon(const std::string& imageUrl);
  void SetFollowNUnfollowButton(bool follow);
  void ClickFollowButton();
  void ClickUnfollowButton();
  void CompleteFollow(bool follow);
  void TellFollowState(bool follow);
  void ChangeFollowerState(bool follower, const API::UserSmallData& data);
  void OnClickProfileBtn();
  void ClickQrbButton();

  UserType _userType = UserType::None;
  uint64_t _userNumber = 0;
  VideoScrollerType _curVideoScrollerType = VideoScrollerType::Uploaded;
  std::string _contentsURLPrefix;
  std::optional<API::UsersProfileResponse> _userProfileResponse;
  std::array<std::unique_ptr<ProfileScrollerPanelBase>, static_cast<size_t>(VideoScrollerType::Max)> _panels;
  Call<API::UsersProfile> _profile;
  Call<API::FollowUser> _follow;
  Call<API::UnFollowUser> _unfollow;
  Subscription _whileAlive;
  Subscription _whileShown;
  Subscription _toggles;
};

}  // namespace Trovi
