#pragma once

#include "engine/ui/toggle.h"
#include "records/system.h"
#include "startup/sign_up/state_base.h"

namespace Trovi {

// The terms: three that must be accepted, and marketing, which may be.
class UISignUpAcceptState final : public UISignUpStateBase {
 public:
  UISignUpAcceptState(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName);
  void Fill(API::RegistMemberRequest& request) const override;

 private:
  enum class AGREE_TYPE { ALL_TYPE, SERVICE_TYPE, PRIVACY_TYPE, GPS_TYPE, MARKEING_TYPE };

  void AddToggle(const SceneObject& holder, std::string_view name);
  void AddViewButton(const SceneObject& holder, std::string_view name, std::string API::GetPolicyURLResponse::*address);
  bool Agreed(AGREE_TYPE type) const { return _agreeToggleArray[static_cast<size_t>(type)]->IsOn(); }
  void ToggleChange(AGREE_TYPE type);
  void CompleteGetPolicyURL(const API::GetPolicyURLResponse& response) { _response = response; }
  void NextClick() override;
  void PrevClick() { _parentPopUp->Close(); }
  void BackClick() override { PrevClick(); }

  std::vector<Ref<Toggle>> _agreeToggleArray;  // by AGREE_TYPE
  std::optional<API::GetPolicyURLResponse> _response;
};

}  // namespace Trovi
