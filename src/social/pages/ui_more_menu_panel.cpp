/*
 * Wires the buttons of the older screens' menu to web links, popups and log-out, and fills in its
 * version line. Init finds the buttons by template name, and a name the template lacks is skipped.
 * Each LaunchPanel(true) writes the version text afresh and then raises the panel.
 */
#include "social/pages/ui_more_menu_panel.h"

#include "api/login.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/older/tutorial/tutorial_popups.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "platform/device_profile.h"
#include "startup/withdrawal/ui_withdrawal_popup.h"

namespace Trovi {

Ref<UIMoreMenuPanel> UIMoreMenuPanel::GetInstance() {
  return Quarno::BuildOlderPage<UIMoreMenuPanel>("prefab_moreMenuPanel", "obj_uiMoreMenuPanel",
                                                 POPUP_PROP::IN_MAIN_CANVAS);
}

void UIMoreMenuPanel::Init() {
  const auto bind = [this](std::string_view name, auto handler) {
    if (const auto button = Object()->Find<Button>(name)) button->OnClick.Add(this, handler);
  };
  // Returns a handler that looks the link up at the press, not while binding. It keeps only the
  // pointer, so the key must be a string literal.
  const auto page = [](const char* link) { return [link] { OpenWebPage(Use<Configuration>().Link(link)); }; };
  bind("btn_back", [this] { LaunchPanel(false); });
  bind("btn_faq", page("faq"));
  bind("btn_request", page("inquiry"));
  bind("btn_requestBug", page("bug_report"));
  bind("btn_tems", page("terms_of_service"));
  bind("btn_viewTutotial", [] { ShowPopup<UITutorialMenuPopUp>(); });
  bind("btn_withdrawal", [] { ShowPopup<UIWithdrawalPopUp>(); });
  bind("btn_logOut", [this] { LogOut(); });
}

void UIMoreMenuPanel::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  if (!b_show) return;
  SetStage();
  RaiseInPopupLayer();
}

std::string UIMoreMenuPanel::VersionInfo() {
  const auto config = GlobalConfig::GetInstance();
  // An unset live host is no prefix of every address: the build is then marked as one for development.
  const bool live = !config->s_dataLoadURL.empty() && !config->s_realHostURL.empty() &&
                    config->s_dataLoadURL.starts_with(config->s_realHostURL);
  // The marker is the last argument but prints first, through {3}. On the live host it is empty,
  // and the first line ends right after "Ver. ".
  return Format("Quillvane Ver. {3}\nandroid {0} | ios {1}\n{2}", config->s_androidVer, config->s_iosVer,
                Use<DeviceProfile>().appVersion, live ? "" : "[Dev]");
}

void UIMoreMenuPanel::SetStage() {
  if (const auto label = Object()->Find<Text>("label_versionInfo")) label->SetPlainText(VersionInfo());
}

// Auto login goes off before the request is sent, so it does not wait for the reply. The scene
// changes only from CompleteMsg, which is set before Request.
void UIMoreMenuPanel::LogOut() {
  GlobalConfig::GetInstance()->SetAutoLoginOption(false);
  auto& api = GetApi<API::LogOutProc>();
  api.CompleteMsg = {this, [] { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new); }};
  api.Request();
}

}  // namespace Trovi
