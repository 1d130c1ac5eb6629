#pragma once

#include "records/login.h"
#include "startup/settings/ui_configuration_popup.h"

namespace Trovi {

// The account tab: help pages, logout, withdrawal, and changing the password or the phone number.
class AccountInfoAndSupport final : public ConfigurationPanelBase {
 public:
  static constexpr char ACCOUNT_INFO_AND_SUPPORT_PANEL[] = "AccountInfoAndSupportPanel";
  static constexpr char TUTORIAL_BUTTON[] = "Tutorial_Btn";
  static constexpr char FAQ_BUTTON[] = "FAQ_Btn";
  static constexpr char QUESTION_BUTTON[] = "Question_Btn";
  static constexpr char BUG_REPORT_BUTTON[] = "BugReport_Btn";
  static constexpr char TERMS_OF_USE_BUTTON[] = "TermsOfUse_Btn";
  static constexpr char GUIDE_BUTTON[] = "Guide_Btn";
  static constexpr char LOGOUT_BUTTON[] = "Logout_Btn";
  static constexpr char WITHDRAW_BUTTON[] = "Withdraw_Btn";
  static constexpr char CHANGE_PASSWORD_BUTTON[] = "ChangePassword_Btn";
  static constexpr char CHANGE_PHONE_NUMBER_BUTTON[] = "ChangePhoneNumber_Btn";

  explicit AccountInfoAndSupport(Ref<SceneObject> myPanel);

  // Auto-login goes off before the server answers, so that even a logout that fails asks for the password next time.
  void ClickLogoutButton();
  void CompleteLogoutProc(const API::LogOutProcResponse& reply);

 private:
  void OnClick(const char* button, Action action);
  void OpenPage(const char* button, const char* link);
};

}  // namespace Trovi
