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

namespace {

constexpr char kPages[] = "ui/prefab/popup/UISignUpPopUp/";

}  // namespace

void UISignUpPopUp::Init() {
  _stateArray.resize(static_cast<size_t>(STATE_TYPE::Max_Type));
  ChangeState(STATE_TYPE::page0_Accept);
}

// The first page comes with the popup; each other one is made, with its state, as the wizard first comes to it, so that
// opening the wizard does not make at once three pages that it does not yet show.
std::unique_ptr<UISignUpStateBase> UISignUpPopUp::MakeState(STATE_TYPE stateType) {
  const auto page = [this](std::string_view name, std::string_view file) {
    if (!Object()->Find(name)) SceneObject::Instantiate(kPages + std::string(file), Object());
    return name;
  };
  switch (stateType) {
    case STATE_TYPE::page0_Accept:
      return std::make_unique<UISignUpAcceptState>(this, "page0_Accept");
    case STATE_TYPE::page1_PersonalInformation:
      return std::make_unique<UISignUpPersonalInformationState>(
          this, page("page1_PersonalInformation", "PersonalInformationPage"));
    case STATE_TYPE::page2_PhoneNumber:
      return std::make_unique<UISignUpPhoneNumberState>(this, page("page2_PhoneNumber", "PhoneNumberPage"));
    case STATE_TYPE::page3_Recommend:
      return std::make_unique<UISignUpRecommendState>(this, page("page3_Recommend", "RecommendPage"));
    default:
      return nullptr;  // page4_Final has no page
  }
}

void UISignUpPopUp::ChangeState(STATE_TYPE stateType) {
  if (_curState) _curState->Exit();
  std::unique_ptr<UISignUpStateBase>& state = _stateArray.at(static_cast<size_t>(stateType));
  if (!state) state = MakeState(stateType);
  _curState = state.get();
  _curState->Enter();
}

void UISignUpPopUp::RegistMember() {
  auto& api = GetApi<API::RegistMember>();
  for (const auto& state : _stateArray) {
    if (state) state->Fill(api.RequestData());
  }
  api.RegistCompleteMsg = {this, &UISignUpPopUp::CompleteRegistMember};
  api.Request();
}

void UISignUpPopUp::CompleteRegistMember(const API::RegistMemberResponse& /*response*/) {
  const API::RegistMemberRequest& sent = GetApi<API::RegistMember>().RequestData();
  GlobalConfig::GetInstance()->SetAutoLoginOption(true);
  LogIn(sent.id, sent.passwd);
}

}  // namespace Trovi
