#include "startup/sign_up/ui_sign_up_popup.h"

#include "api/account.h"
#include "core/config/global_config.h"
#include "net/command/web_net_manager.h"
#include "startup/login/log_in.h"
#include "startup/sign_up/accept_state.h"
#include "startup/sign_up/personal_information_state.h"
#include "startup/sign_up/phone_number_state.h"
#include "startup/sign_up/recommend_state.h"

namespace Trovi {

UISignUpPopUp::UISignUpPopUp() = default;
UISignUpPopUp::~UISignUpPopUp() = default;

void UISignUpPopUp::Init() {
  _stateArray.push_back(std::make_unique<UISignUpAcceptState>(this, "page0_Accept"));
  _stateArray.push_back(std::make_unique<UISignUpPersonalInformationState>(this, "page1_PersonalInformation"));
  _stateArray.push_back(std::make_unique<UISignUpPhoneNumberState>(this, "page2_PhoneNumber"));
  _stateArray.push_back(std::make_unique<UISignUpRecommendState>(this, "page3_Recommend"));
  ChangeState(STATE_TYPE::page0_Accept);
}

void UISignUpPopUp::ChangeState(STATE_TYPE stateType) {
  if (_curState) _curState->Exit();
  _curState = _stateArray.at(static_cast<size_t>(stateType)).get();
  _curState->Enter();
}

void UISignUpPopUp::RegistMember() {
  auto& api = GetApi<API::RegistMember>();
  for (const auto& state : _stateArray) state->Fill(api.RequestData());
  api.RegistCompleteMsg = {this, &UISignUpPopUp::CompleteRegistMember};
  api.Request();
}

void UISignUpPopUp::CompleteRegistMember() {
  const API::RegistMemberRequest& sent = GetApi<API::RegistMember>().RequestData();
  GlobalConfig::GetInstance()->SetAutoLoginOption(true);
  LogIn(sent.id, sent.passwd);
}

}  // namespace Trovi
