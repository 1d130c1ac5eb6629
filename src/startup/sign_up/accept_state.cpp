#include "startup/sign_up/accept_state.h"

#include "api/system.h"
#include "core/popup/notices.h"
#include "engine/ui/button.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "records/account.h"

namespace Trovi {

using Policies = API::GetPolicyURLResponse;

UISignUpAcceptState::UISignUpAcceptState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName)
    : UISignUpStateBase(parentPopUp, pageName) {
  AddToggle(*_stateObject, "toggle_allAgree");
  const SceneObject& each = *_stateObject->Child("obj_agree_eachOther");
  for (auto name : {"toggle_Service", "toggle_Privacy", "toggle_GPS", "toggle_Marketing"}) AddToggle(each, name);
  const SceneObject& views = *_stateObject->Child("obj_viewPageBtns");
  AddViewButton(views, "btn_Service", &Policies::service);
  AddViewButton(views, "btn_Privacy", &Policies::privacy);
  AddViewButton(views, "btn_GPS", &Policies::position);
  AddViewButton(views, "btn_Marketing", &Policies::marketing);

  auto& api = GetApi<API::GetPolicyURL>();
  api.CompleteMsg = {this, &UISignUpAcceptState::CompleteGetPolicyURL};
  api.Request();
}

void UISignUpAcceptState::AddToggle(const SceneObject& holder, std::string_view name) {
  const auto type = static_cast<AGREE_TYPE>(_agreeToggleArray.size());
  const Ref<Toggle>& toggle = _agreeToggleArray.emplace_back(holder.Child<Toggle>(name));
  toggle->SetIsOn(false);
  toggle->OnValueChanged.Add(this, [this, type] { ToggleChange(type); });
}

void UISignUpAcceptState::AddViewButton(const SceneObject& holder, std::string_view name,
                                        std::string Policies::*address) {
  holder.Child<Button>(name)->OnClick.Add(this, [this, address] {
    if (_response) OpenWebPage(*_response.*address);
  });
}

void UISignUpAcceptState::ToggleChange(AGREE_TYPE type) {
  if (!Agreed(type)) {
    _agreeToggleArray.front()->SetIsOn(false);
  } else if (type == AGREE_TYPE::ALL_TYPE) {
    for (const Ref<Toggle>& toggle : _agreeToggleArray) toggle->SetIsOn(true);
  }
}

void UISignUpAcceptState::NextClick() {
  if (!Agreed(AGREE_TYPE::SERVICE_TYPE)) return ShowNoticeOnTop("서비스 이용약관에 동의하셔야 합니다");
  if (!Agreed(AGREE_TYPE::PRIVACY_TYPE)) return ShowNoticeOnTop("개인정보 처리방침에 동의하셔야 합니다");
  if (!Agreed(AGREE_TYPE::GPS_TYPE)) return ShowNoticeOnTop("위치기반 서비스에 동의하셔야 합니다");
  _parentPopUp->ChangeState(STATE_TYPE::page1_PersonalInformation);
}

void UISignUpAcceptState::Fill(API::RegistMemberRequest& request) const {
  request.policy_flag = Agreed(AGREE_TYPE::SERVICE_TYPE) ? "Y" : "N";
  request.marketing_flag = Agreed(AGREE_TYPE::MARKEING_TYPE) ? "Y" : "N";
}

}  // namespace Trovi
