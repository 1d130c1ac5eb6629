#include "startup/withdrawal/ui_withdrawal_popup.h"

#include "api/account.h"
#include "api/game_actions.h"
#include "api/needs.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/ping_check.h"
#include "net/command/web_net_manager.h"
#include "startup/login/login_cache_data.h"

namespace Trovi {
namespace {

using enum UIWithdrawalPopUp::STATE;

constexpr char kAskAgain[] = "인증 번호를 다시 받아야 합니다.";
constexpr char kPhoneFirst[] = "핸드폰 인증이 완료되어야 합니다.";

// The popup's own messages replace a notice that is open, rather than stack on it.
void Tell(std::string message, std::optional<std::string> title = std::nullopt) {
  ShowPopup<UINoticePopUp>({.Message = std::move(message), .Title = std::move(title)});
}

}  // namespace

void UIWithdrawalPopUp::Init() {
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIWithdrawalPopUp::OnClickCloseBtn);
  _passwrodInputField = Child<InputField>(PASSWORD_INPUT_FIELD);
  const auto phone = Child(PHONE_NUMBER_IMG);
  _phoneNumberText = phone->Child<Text>("PhoneNumber_Text");
  _receiveBtn = phone->Child<Button>("Receive_Btn");
  _receiveBtn->OnClick.Add(this, &UIWithdrawalPopUp::ReceiveBtnClick);
  _certNoInputField = Child<InputField>(AUTHORIZATION_CODE_INPUTFIELD);
  _confirmBtn = _certNoInputField->Child<Button>("Confirm_Btn");
  _confirmBtn->OnClick.Add(this, &UIWithdrawalPopUp::CertNoConfirmBtnClick);
  _withDrawBtn = Child<Button>(WITHDRAW_BTN);
  _withDrawBtn->OnClick.Add(this, &UIWithdrawalPopUp::WithDrawBtnClick);
}

void UIWithdrawalPopUp::Show() {
  UIPopupBase::Show();
  ChangeState(READY_STATE);
  _phoneNumberText->SetPlainText(PlayerInfo::GetInstnace()->PhoneNumber());
}

void UIWithdrawalPopUp::ChangeState(STATE state) {
  _curState = state;
  _certNoInputField->SetInteractable(state == CERT_NO_REQUEST);
  _receiveBtn->SetInteractable(state == READY_STATE);
  _confirmBtn->SetInteractable(state == CERT_NO_REQUEST);
  _withDrawBtn->SetInteractable(state == CERT_NO_SUCCESS);
}

void UIWithdrawalPopUp::ReceiveBtnClick() { SendCertification(""); }

void UIWithdrawalPopUp::CertNoConfirmBtnClick() {
  if (_curState == CERT_NO_SUCCESS) return Tell("이미 인증 번호 인증을 완료하였습니다.");
  if (_curState == READY_STATE) return Tell("인증 번호 받기를 먼저 하셔야 합니다.");
  if (_curState != CERT_NO_REQUEST) return;
  const std::string code = Trim(_certNoInputField->Text());
  if (code.empty()) return Tell("인증 번호를 입력해 주세요.");
  SendCertification(code);
}

void UIWithdrawalPopUp::SendCertification(const std::string& code) {
  auto& api = GetApi<API::WithDrawSMSCertification>();
  api.RequestData().cert_no = code;
  api.CompleteMsg = {this, &UIWithdrawalPopUp::WithDrawSMSCertificationCompleteMsg};
  api.Request();
}

// A send that the server refuses comes as "error", which the command itself reports; it never reaches this.
void UIWithdrawalPopUp::WithDrawSMSCertificationCompleteMsg(const ResponseBase& reply) {
  if (_curState == READY_STATE) return ChangeState(CERT_NO_REQUEST);
  if (reply.result == "ok") {
    Tell("인증 번호 인증 완료.");
    ChangeState(CERT_NO_SUCCESS);
  } else if (reply.result == "cert_count_error") {
    Tell(kAskAgain, "인증 입력 횟수 초과");
    ChangeState(READY_STATE);
  } else if (reply.result == "cert_time_error") {
    Tell(kAskAgain, "인증 입력 시간 초과");
    ChangeState(READY_STATE);
  } else if (reply.result == "cert_error") {
    Tell("인증 번호를 다시 입력해주세요", "인증 입력 오류");
  }
}

void UIWithdrawalPopUp::WithDrawBtnClick() {
  if (_curState != CERT_NO_SUCCESS) return Tell(kPhoneFirst);
  if (Trim(_passwrodInputField->Text()).empty()) return Tell("비밀번호를 입력해주세요.");
  ShowPopup<UINoticePopUp>(
      {.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
       .Callbacks = {{this, &UIWithdrawalPopUp::WithDrawComfirm}},
       .Message = "모든 데이터는 초기화 됩니다.\n(아이디, 닉네임, 핸드폰번호 재사용 불가)\n탈퇴하시겠습니까?",
       .YesButtonMsg = UINoticePopUp::YES},
      true);
}

void UIWithdrawalPopUp::WithDrawComfirm() {
  auto& api = GetApi<API::WithDrawMember>();
  api.RequestData().passwd = Trim(_passwrodInputField->Text());
  api.CompleteMsg = {this, &UIWithdrawalPopUp::WithDrawMemberCompleteMsg};
  api.Request();
}

// Past the three steps of a withdrawal, the member's traces go as at a logout, each for the fault it would leave: the
// stored token would be sent by an automatic login turned back on, for a membership that is gone; the kept record keeps
// the event-status polling asking with the ended session, its refusals shown over the sign-in screens; the push service
// would go on asking for the member's messages; the last game's state would pass to the next member. The id stays.
void UIWithdrawalPopUp::WithDrawMemberCompleteMsg(const ResponseBase& reply) {
  if (reply.result == "ok") {
    GlobalConfig::GetInstance()->SetAutoLoginOption(false);
    PingCheckManager::Instance()->DeInit();
    LoginCacheData::EraseLogin();
    if (auto* push = TryUse<API::PushListener>()) push->Stop();
    PlayerInfo::GetInstnace()->ForgetMember();
    SharedGame() = {};
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new);
  } else if (reply.result == "cert_time_error") {
    Tell(kAskAgain, "인증 입력 시간 초과");
    ChangeState(READY_STATE);
  } else if (reply.result == "cert_error") {
    Tell(kPhoneFirst);
    ChangeState(CERT_NO_REQUEST);
  } else if (reply.result == "password_error") {
    Tell("비밀번호를 다시 입력해주세요.");
  }
}

}  // namespace Trovi
