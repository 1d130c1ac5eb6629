#pragma once

#include "core/popup/ui_popup_base.h"

namespace Trovi {

namespace API {
struct FindPasswordCertificationResponse;
}

// Sets a new password for whoever proves the member's phone number: the number, the texted code, the password.
class UIPasswordFindPopUp final : public UIPopupBase {
 public:
  enum class LAYER_TYPE { PHONE_NUMBER_TYPE, CERTIRY_TYPE, PASSWORD_TYPE, MAX_TYPE };

  void Init() override;
  void Show();

 private:
  void ChangeLayer(LAYER_TYPE layer);
  Ref<SceneObject> Layer(LAYER_TYPE layer) const;
  std::string Typed(std::string_view field) const;

  void SendPhoneNumber();
  Routine CountDown();
  void SendCode();
  void CodeAccepted(const API::FindPasswordCertificationResponse& reply);
  void SendPassword();
  void PasswordChanged();

  LAYER_TYPE _layerType = LAYER_TYPE::MAX_TYPE;
  RoutineHandle _countdown;
  std::string _userPhoneNo;
  std::string _certNo;
};

}  // namespace Trovi
