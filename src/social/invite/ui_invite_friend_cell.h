#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "records/invitation.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class UIInviteFriendPopUp;

// One contact of the invitation popup: photo, name, number, and a button that invites it, again if need be.
class UIInviteFriendCell final : public UIBase {
 public:
  using InvitationList = API::GetInvitationListResponse::InvitationList;

  static constexpr char INVITATION[] = "복돈보내기";
  static constexpr char INVITATION_PROGRESS[] = "초대중";
  static constexpr char COMPLETE_GET_REWARD[] = "초대 완료";

  void SetData(TexturePtr profileTexture, const std::string& name, const std::string& phoneNumber,
               const InvitationList* invitationList, UIInviteFriendPopUp& parent);
  void InitSize();
  void SetInvitationButton();
  void InviteFriends();
  void RequestInviteFriend();
  void CompleteSetInvitation(const std::string& phoneNumber, const API::SetInvitationResponse& reply);
  static void SendSMS(const std::string& sendPhoneNum, const std::string& msg);

  const std::string& PhoneNumber() const { return _phoneNumber; }

 protected:
  void Awake() override;

 private:
  void ShowInvited();
  void SetLabel(std::string_view label);

  Ref<Image> _profileRawImg;
  Ref<Button> _reInvitationBtn;
  Ref<Button> _invitationBtn;
  Ref<Text> _nameText;
  Ref<Text> _phoneNumberText;
  int32_t _initVideoWidth = 0;
  int32_t _initVideoHeight = 0;
  Ref<UIInviteFriendPopUp> _parent;
  std::optional<InvitationList> _invitationList;
  std::string _phoneNumber;
};

}  // namespace Trovi
