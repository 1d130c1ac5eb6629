#include "social/invite/ui_invite_friend_cell.h"

#include "api/invitation.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/addresses.h"
#include "platform/text_messages.h"
#include "social/invite/invitation_status.h"
#include "social/invite/ui_invite_friend_popup.h"

namespace Trovi {

void UIInviteFriendCell::Awake() {
  UIBase::Awake();
  _profileRawImg = Child<Image>("Profile_RawImg");
  _reInvitationBtn = Child<Button>("ReInvitation_Btn");
  _invitationBtn = Child<Button>("Invitation_Btn");
  _nameText = Child<Text>("Name_Text");
  _phoneNumberText = Child<Text>("PhoneNumber_Text");
  _invitationBtn->OnClick.Add(this, &UIInviteFriendCell::InviteFriends);
  _reInvitationBtn->OnClick.Add(this, &UIInviteFriendCell::InviteFriends);
  _reInvitationBtn->Object()->SetActive(false);
}

void UIInviteFriendCell::SetData(TexturePtr profileTexture, const std::string& name, const std::string& phoneNumber,
                                 const InvitationList* invitationList, UIInviteFriendPopUp& parent) {
  _parent = &parent;
  _invitationList = invitationList ? std::make_optional(*invitationList) : std::nullopt;
  _nameText->SetPlainText(Replace(name, "\n", " "));
  _phoneNumberText->SetPlainText(phoneNumber);
  _phoneNumber = phoneNumber;
  _profileRawImg->Object()->SetActive(profileTexture != nullptr);
  _profileRawImg->SetTexture(std::move(profileTexture));
  if (_profileRawImg->Object()->ActiveSelf()) InitSize();
  SetInvitationButton();
}

// The photo fills its frame, measured once.
void UIInviteFriendCell::InitSize() {
  if (_initVideoWidth == 0 || _initVideoHeight == 0) {
    const Vector2 frame = _profileRawImg->Object()->Parent()->Require<RectTransform>()->Size();
    _initVideoWidth = static_cast<int32_t>(frame.x);
    _initVideoHeight = static_cast<int32_t>(frame.y);
  }
  _profileRawImg->Object()->Require<RectTransform>()->SetSize(
      {static_cast<float>(_initVideoWidth), static_cast<float>(_initVideoHeight)});
}

void UIInviteFriendCell::SetInvitationButton() {
  _invitationBtn->Object()->SetActive(true);
  _invitationBtn->SetInteractable(true);
  if (!_invitationList) {
    SetLabel(INVITATION);
    _reInvitationBtn->Object()->SetActive(false);
    return;
  }
  const std::optional<InvitationState> state = ReadInvitationStatus(_invitationList->invitation_status);
  if (state == InvitationState::Accept || state == InvitationState::CompleteGetReward) {
    _invitationBtn->SetInteractable(false);
    SetLabel(COMPLETE_GET_REWARD);
    _reInvitationBtn->Object()->SetActive(false);
    return;
  }
  ShowInvited();
}

void UIInviteFriendCell::SetLabel(std::string_view label) { _invitationBtn->Object()->Set("text", std::string(label)); }

void UIInviteFriendCell::ShowInvited() {
  SetLabel(INVITATION_PROGRESS);
  _reInvitationBtn->Object()->SetActive(true);
}

void UIInviteFriendCell::InviteFriends() {
  AskYesNo(Format("{0} 님 을 초대하시겠습니까?", _nameText->Value()), {this, &UIInviteFriendCell::RequestInviteFriend});
}

// The reply is for the number asked about: a row recycled for another contact while the request was out would
// otherwise text that contact and show it as invited.
void UIInviteFriendCell::RequestInviteFriend() {
  auto& api = GetApi<API::SetInvitation>();
  api.RequestData().invitation_tel_number = _phoneNumber;
  api.CompleteMsg = {this, [this, number = _phoneNumber](const API::SetInvitationResponse& reply) {
                       CompleteSetInvitation(number, reply);
                     }};
  api.Request();
}

void UIInviteFriendCell::CompleteSetInvitation(const std::string& phoneNumber,
                                               const API::SetInvitationResponse& reply) {
  SendSMS(phoneNumber, reply.send_msg);
  if (_parent) _parent->RequestGetInvitationList();
  if (phoneNumber == _phoneNumber) ShowInvited();
}

// The number and the message are escaped: put in as they are, a message with "&" or "#" would reach the composer cut
// short.
void UIInviteFriendCell::SendSMS(const std::string& sendPhoneNum, const std::string& msg) {
  platform::OpenURL(platform::SmsAddress(sendPhoneNum, msg));
}

}  // namespace Trovi
