#pragma once

#include <optional>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class UrlPicture;
namespace API {
struct UsersProfileResponse;
}

// The member's own profile: picture, login id, nickname, one-line introduction and the auto-login switch.
class UIMyProfilePopUp final : public UIPopupBase {
 public:
  static constexpr char NO_INTRODUCTION[] = "한줄 자기소개 없음";

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  // Shows the picture, the id and the nickname as the player's record has them now.
  void UpdateProfileUI();

 private:
  void UpdateUserInfoUI();
  void LoadUserProfile();
  void CompleteUsersProfile(const API::UsersProfileResponse& reply);
  void ShowIntroduction(const std::string& text);

  void OnClickBackBtn();
  void OnClickProfileBtn();
  void OnClickNicknameBtn();
  void OnClickIntroduceBtn();
  void CompleteChangeMyIntorduce();
  void ChangeAutoLoginToggle(bool on);

  Ref<UrlPicture> _profileIcon;
  Ref<InputField> _introduceInput;
  Ref<Toggle> _autoLoginToggle;
  Subscription _whileShown;
  Ref<Text> _emailText;
  Ref<Text> _nicknameText;
  // As the server last had it; none before it has answered.
  std::optional<std::string> _introduce;
  std::string _sentIntroduction;
};

}  // namespace Trovi
