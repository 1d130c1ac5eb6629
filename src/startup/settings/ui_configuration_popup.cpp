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
  if (const Ref<AdNetworkManager> adverts = AdNetworkManager::Instance()) {
    adverts->ShowBanner(AdNetworkManager::BANNER_TYPE::OPTION_TYPE);
  }
}

void UIConfigurationPopUp::OnDestroy() {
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
