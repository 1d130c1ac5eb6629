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
  const auto autoLogin = Child<Toggle>("chk_autoLogin");
  autoLogin->SetIsOn(GlobalConfig::GetInstance()->GetAutoLoginOption());
  autoLogin->OnValueChanged.Add(this, &UILoginPopUp::AutoLoginClick);
  Child<Button>("btn_login")->OnClick.Add(this, &UILoginPopUp::LoginBtnClick);
  Child<Button>("btn_signUp")->OnClick.Add(this, &UILoginPopUp::SignUpBtnClick);
  Child<Button>("PasswordFind_Btn")->OnClick.Add(this, &UILoginPopUp::FindPasswaodClick);
  Child<Button>("FirstLogin_Btn")->OnClick.Add(this, &UILoginPopUp::ChangePanel);
  Child<Button>("FirstSignUp_Btn")->OnClick.Add(this, &UILoginPopUp::SignUpBtnClick);
  if (!GlobalConfig::GetInstance()->CheckFirstUsingUser()) ChangePanel();
}

void UILoginPopUp::ChangePanel() {
  if (const auto splash = SplashSceneManager::Instance()) StartRoutine(splash->MoveUpLogoPanel());
  Child("FirstUsingPanel")->SetActive(false);
  Child("LoginPanel")->SetActive(true);
}

void UILoginPopUp::AutoLoginClick(bool value) { GlobalConfig::GetInstance()->SetAutoLoginOption(value); }

void UILoginPopUp::LoginBtnClick() {
  const std::string id = Child<InputField>("input_id")->Text();
  const std::string password = Child<InputField>("input_pw")->Text();
  if (id.empty()) return ShowNoticeOnTop("아이디를 입력하여 주세요 !");
  if (password.empty()) return ShowNoticeOnTop("비밀번호를 입력하여 주세요 !");
  LogIn(id, password);
}

void UILoginPopUp::SignUpBtnClick() { ShowPopup<UISignUpPopUp>(); }
void UILoginPopUp::FindPasswaodClick() { ShowPopup<UIPasswordFindPopUp>(); }

}  // namespace Trovi
