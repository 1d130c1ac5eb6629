/*
 * Connects the buttons of the account tab to web pages, account popups and logout, all from the
 * constructor and through the one helper OnClick. Logout takes two steps: ClickLogoutButton sends
 * the command, and the scene changes only when its reply arrives in CompleteLogoutProc.
 */
#include "startup/settings/account_info_and_support.h"

#include "api/login.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/ui/button.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "startup/account/ui_change_password_popup.h"
#include "startup/account/ui_change_phone_number_popup.h"
#include "startup/withdrawal/ui_withdrawal_popup.h"

namespace Trovi {

// The parameter is moved into the base, so the helpers called here look the buttons up through
// _myPanel.
AccountInfoAndSupport::AccountInfoAndSupport(Ref<SceneObject> myPanel) : ConfigurationPanelBase(std::move(myPanel)) {
  OpenPage(TUTORIAL_BUTTON, "user_guide");
  OpenPage(FAQ_BUTTON, "faq");
  OpenPage(QUESTION_BUTTON, "inquiry");
  OpenPage(BUG_REPORT_BUTTON, "bug_report");
  OpenPage(TERMS_OF_USE_BUTTON, "terms_of_service");
  OpenPage(GUIDE_BUTTON, "guide_article");
  OnClick(LOGOUT_BUTTON, {this, &AccountInfoAndSupport::ClickLogoutButton});
  OnClick(WITHDRAW_BUTTON, [] { ShowPopup<UIWithdrawalPopUp>(); });
  OnClick(CHANGE_PASSWORD_BUTTON, [] { ShowPopup<UIChangePasswordPopUp>(); });
  OnClick(CHANGE_PHONE_NUMBER_BUTTON, [] { ShowPopup<UIChangePhoneNumberPopUp>(); });
}

void AccountInfoAndSupport::OnClick(const char* button, Action action) {
  _myPanel->Child<Button>(button)->OnClick.Add(std::move(action));
}

void AccountInfoAndSupport::OpenPage(const char* button, const char* link) {
  // Only the pointer is captured, so the link name must outlive the button; the constructor passes
  // string literals, which do. The address itself is looked up at each press, not when the panel
  // is built.
  OnClick(button, Action::Unowned([link] { OpenWebPage(Use<Configuration>().Link(link)); }));
}

void AccountInfoAndSupport::ClickLogoutButton() {
  GlobalConfig::GetInstance()->SetAutoLoginOption(false);
  auto& api = GetApi<API::LogOutProc>();
  // Set before Request, so that the reply finds its handler.
  api.CompleteMsg = {this, &AccountInfoAndSupport::CompleteLogoutProc};
  api.Request();
}

// The command has forgotten the session and the stored token by now (see its reply handler); only the login id stays.
void AccountInfoAndSupport::CompleteLogoutProc(const API::LogOutProcResponse& /*reply*/) {
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new);
}

}  // namespace Trovi
