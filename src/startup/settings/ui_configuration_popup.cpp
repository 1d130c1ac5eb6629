#include "startup/settings/ui_configuration_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "shop/adverts/ad_network_manager.h"
#include "startup/settings/account_info_and_support.h"
#include "startup/settings/game_configuration.h"

namespace Trovi {

using enum UIConfigurationPopUp::PanelType;

void UIConfigurationPopUp::Init() {
  _accountInfoNSupportToggle = Child<Toggle>("AccountInfoAndSupport_Toggle");
  _gameConfigurationToggle = Child<Toggle>("GameConfiguration_Toggle");
  _backBtn = Child<Button>("Back_Btn");
  _accountInfoAndSupportPanel = Child(AccountInfoAndSupport::ACCOUNT_INFO_AND_SUPPORT_PANEL);
  _gameConfigurationPanel = Child("GameConfigurationPanel");

  _accountInfoNSupportToggle->OnValueChanged.Add(this, [this](bool on) { ChangePanel(AccountInfoAndSupport, on); });
  _gameConfigurationToggle->OnValueChanged.Add(this, [this](bool on) { ChangePanel(GameConfiguration, on); });
  _backBtn->OnClick.Add(this, &UIConfigurationPopUp::Close);

  _panelArray[0] = std::make_unique<class AccountInfoAndSupport>(_accountInfoAndSupportPanel);
  _panelArray[1] = std::make_unique<class GameConfiguration>(_gameConfigurationPanel);
  ChangePanel(AccountInfoAndSupport, true);
}

void UIConfigurationPopUp::Show() {
  UIPopupBase::Show();
  // The manager stands only in the main scene: elsewhere (the gallery's signed-in stage) a missing one would throw and
  // leave the popup half shown.
  if (const Ref<AdNetworkManager> adverts = AdNetworkManager::Instance()) {
    adverts->ShowBanner(AdNetworkManager::BANNER_TYPE::OPTION_TYPE);
  }
}

void UIConfigurationPopUp::OnDestroy() {
  // Likewise, and the main scene's end may take the manager first: an unguarded call would throw as the scene goes.
  if (const Ref<AdNetworkManager> adverts = AdNetworkManager::Instance()) {
    adverts->StopBanner(AdNetworkManager::BANNER_TYPE::OPTION_TYPE);
  }
}

void UIConfigurationPopUp::Start() {
  for (const auto& panel : _panelArray) panel->Start();
}

void UIConfigurationPopUp::ChangePanel(PanelType type, bool on) {
  if (!on) return;
  _panelArray[0]->SetActivePanel(type == AccountInfoAndSupport);
  _panelArray[1]->SetActivePanel(type == GameConfiguration);
}

bool UIConfigurationPopUp::IsPanelShown(PanelType type) const {
  return (type == AccountInfoAndSupport ? _accountInfoAndSupportPanel : _gameConfigurationPanel)->ActiveSelf();
}

}  // namespace Trovi
