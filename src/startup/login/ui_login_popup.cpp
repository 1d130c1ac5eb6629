#include "startup/login/ui_login_popup.h"

#include "core/config/global_config.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "startup/login/log_in.h"
#include "startup/password_reset/ui_password_find_popup.h"
#include "startup/sign_up/ui_sign_up_popup.h"
#include "startup/splash/splash_scene_manager.h"

namespace Trovi {

void UILoginPopUp::Init() {
  _idInput = Child<InputField>("input_id");
  _passwordInput = Child<InputField>("input_pw");
  const auto autoLogin = Child<Toggle>("chk_autoLogin");
  const auto signUp = Child<Button>("btn_signUp");
  const auto login = Child<Button>("btn_login");
  _passwordFindBtn = Child<Button>("PasswordFind_Btn");
  _firstUsingUserLoginPanel = Child("FirstUsingPanel");
  _loginPanel = Child("LoginPanel");
  _firstUsingPanelLoginBtn = Child<Button>("FirstLogin_Btn");
  _firstUsingPanelSignupBtn = Child<Button>("FirstSignUp_Btn");

  autoLogin->SetIsOn(GlobalConfig::GetInstance()->GetAutoLoginOption());
  autoLogin->OnValueChanged.Add(this, &UILoginPopUp::AutoLoginClick);
  signUp->OnClick.Add(this, &UILoginPopUp::SignUpBtnClick);
  login->OnClick.Add(this, &UILoginPopUp::LoginBtnClick);
  _passwordFindBtn->OnClick.Add(this, &UILoginPopUp::FindPasswaodClick);
  _firstUsingPanelLoginBtn->OnClick.Add(this, &UILoginPopUp::ChangePanel);
  _firstUsingPanelSignupBtn->OnClick.Add(this, &UILoginPopUp::SignUpBtnClick);

  if (GlobalConfig::GetInstance()->CheckFirstUsingUser()) {
    _firstUsingUserLoginPanel->SetActive(true);
    _loginPanel->SetActive(false);
  } else {
    ChangePanel();
  }
}

void UILoginPopUp::ChangePanel() {
  // The gallery shows the popup with no splash scene, and so no logo, behind it.
  if (const auto splash = SplashSceneManager::Instance()) StartRoutine(splash->MoveUpLogoPanel());
  _firstUsingUserLoginPanel->SetActive(false);
  _loginPanel->SetActive(true);
}

void UILoginPopUp::AutoLoginClick(bool value) { GlobalConfig::GetInstance()->SetAutoLoginOption(value); }

void UILoginPopUp::LoginBtnClick() {
  const std::string id = _idInput->Text();
  const std::string password = _passwordInput->Text();
  if (id.empty()) return ShowNoticeOnTop("아이디를 입력하여 주세요 !");
  if (password.empty()) return ShowNoticeOnTop("비밀번호를 입력하여 주세요 !");
  LogIn(id, password);
}

void UILoginPopUp::SignUpBtnClick() { ShowPopup<UISignUpPopUp>(); }
void UILoginPopUp::FindPasswaodClick() { ShowPopup<UIPasswordFindPopUp>(); }

}  // namespace Trovi
