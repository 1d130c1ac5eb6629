#pragma once

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace Trovi {

// Logs in by hand, over the splash scene. Until the first login on a phone it opens on a welcome panel.
class UILoginPopUp final : public UIPopupBase {
 public:
  void Init() override;
  bool EscapeClose() override { return false; }

 private:
  void ChangePanel();
  void AutoLoginClick(bool value);
  void LoginBtnClick();
  void SignUpBtnClick();
  void FindPasswaodClick();

  Ref<Button> _passwordFindBtn;
  Ref<SceneObject> _firstUsingUserLoginPanel;
  Ref<SceneObject> _loginPanel;
  Ref<Button> _firstUsingPanelLoginBtn;
  Ref<Button> _firstUsingPanelSignupBtn;
  Ref<InputField> _idInput;
  Ref<InputField> _passwordInput;
};

}  // namespace Trovi
